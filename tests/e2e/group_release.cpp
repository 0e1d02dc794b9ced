// The release's resources: version, manifest, icons.
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

std::string VersionString(const std::vector<char>& data, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueA(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) ||
        value == nullptr)
        return "";
    return std::string(value);
}

}  // namespace

int GroupRelease(const GroupArguments& arguments) {
    if (arguments.size() < 2) return 2;
    const std::string& version = arguments[0];
    const std::string& copyright = arguments[1];
    Report report("release resources");
    const std::string exe = VelumbraPath();
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeA(exe.c_str(), &ignored));
    const bool read =
        !data.empty() &&
        GetFileVersionInfoA(exe.c_str(), 0, static_cast<DWORD>(data.size()), data.data());
    report.Check("version resource readable", read);
    struct Row {
        const char* name;
        std::string expected;
    };
    const Row rows[] = {{"ProductName", "Velumbra"},   {"FileDescription", "Velumbra"},
                        {"LegalCopyright", copyright}, {"FileVersion", version},
                        {"ProductVersion", version},   {"OriginalFilename", "velumbra.exe"}};
    for (const Row& row : rows) {
        const std::string seen = read ? VersionString(data, row.name) : "";
        report.Check(Format("%s is \"%s\"", row.name, row.expected.c_str()), seen == row.expected,
                     "read \"" + seen + "\"");
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    const bool hasFixed =
        read && VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length);
    report.Check("fixed file version matches",
                 hasFixed && Format("%lu.%lu.%lu", HIWORD(fixed->dwFileVersionMS),
                                    LOWORD(fixed->dwFileVersionMS),
                                    HIWORD(fixed->dwFileVersionLS)) == version);

    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    std::string manifest;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
        manifest.assign(text, SizeofResource(module, found));
    }
    report.Check("manifest embedded: asInvoker",
                 manifest.find("level=\"asInvoker\"") != std::string::npos);
    report.Check("manifest: aware of each monitor's scaling (PerMonitorV2, true/pm)",
                 manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>") != std::string::npos &&
                     manifest.find(">true/pm</dpiAware>") != std::string::npos);
    report.Check("manifest: supported up to Windows 10 and 11",
                 manifest.find("8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a") != std::string::npos);

    // The first icon group: the one Explorer shows for the exe. Windows
    // Vista and later draw 48 pixels and more from the 128, XP from the 32.
    bool has16 = false;
    bool has32 = false;
    bool has128 = false;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), RT_GROUP_ICON)) {
        const BYTE* group = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
        const WORD count = *reinterpret_cast<const WORD*>(group + 4);
        for (WORD i = 0; i < count; ++i) {
            const BYTE width = group[6 + i * 14];
            has16 = has16 || width == 16;
            has32 = has32 || width == 32;
            has128 = has128 || width == 128;
        }
    }
    report.Check("icon group 1 has images of 16, 32 and 128 pixels", has16 && has32 && has128);
    FreeLibrary(module);
    return report.Finish();
}

namespace {
const GroupRegistration registered("release", "VERSION COPYRIGHT", GroupRelease);
}  // namespace

}  // namespace e2e
