// Owners of the Win32 objects the program creates: each releases its object
// once, and none can be copied.
#pragma once

#include <windows.h>

namespace velumbra {

class WindowClassRegistration {
public:
    WindowClassRegistration() = default;
    ~WindowClassRegistration() { Reset(); }
    WindowClassRegistration(const WindowClassRegistration&) = delete;
    WindowClassRegistration& operator=(const WindowClassRegistration&) = delete;

    bool Register(const WNDCLASSEXA& windowClass) {
        Reset();
        if (RegisterClassExA(&windowClass) == 0) return false;
        name_ = windowClass.lpszClassName;
        instance_ = windowClass.hInstance;
        return true;
    }
    void Reset() {
        if (name_ != nullptr) UnregisterClassA(name_, instance_);
        name_ = nullptr;
    }

private:
    const char* name_ = nullptr;
    HINSTANCE instance_ = nullptr;
};

class OwnedWindow {
public:
    OwnedWindow() = default;
    ~OwnedWindow() { Reset(nullptr); }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

    HWND get() const { return window_; }
    void Reset(HWND window) {
        if (window_ != nullptr) DestroyWindow(window_);
        window_ = window;
    }
    // The window was destroyed by the system (WM_DESTROY): nothing to release.
    void Forget() { window_ = nullptr; }

private:
    HWND window_ = nullptr;
};

class WindowTimer {
public:
    WindowTimer() = default;
    ~WindowTimer() { Stop(); }
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    bool Start(HWND window, UINT_PTR id, UINT intervalMs) {
        Stop();
        if (SetTimer(window, id, intervalMs, nullptr) == 0) return false;
        window_ = window;
        id_ = id;
        return true;
    }
    void Stop() {
        if (window_ != nullptr) KillTimer(window_, id_);
        window_ = nullptr;
    }

private:
    HWND window_ = nullptr;
    UINT_PTR id_ = 0;
};

class SolidBrush {
public:
    SolidBrush() = default;
    ~SolidBrush() { Reset(nullptr); }
    SolidBrush(const SolidBrush&) = delete;
    SolidBrush& operator=(const SolidBrush&) = delete;

    HBRUSH get() const { return brush_; }
    void Reset(HBRUSH brush) {
        if (brush_ != nullptr) DeleteObject(brush_);
        brush_ = brush;
    }

private:
    HBRUSH brush_ = nullptr;
};

class LoadedLibrary {
public:
    LoadedLibrary() = default;
    ~LoadedLibrary() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Loads on first use and keeps it for the life of the process.
    HMODULE Get(const char* name) {
        if (module_ == nullptr) module_ = LoadLibraryA(name);
        return module_;
    }

private:
    HMODULE module_ = nullptr;
};

}  // namespace velumbra
