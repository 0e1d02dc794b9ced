// The groups of behaviours, one file each, and the helper processes.
#pragma once

#include <string>

#include "toolkit.h"

namespace e2e {

int GroupLoad();
int GroupTracking();
int GroupNearMiss();
int GroupTimer();
int GroupHook();
int GroupColour();
int GroupInstance();
int GroupHelp();
int GroupClose();
int GroupFamilies();
int GroupTerminals(const std::string& screenshot);
int GroupStartFailure();
int GroupMonitors();
int GroupDisplayChange(const std::string& argument);
int GroupFloor();
int GroupFlood();
int GroupPeers();
int GroupLongRun();
int GroupCloseAnyMoment();
int GroupRelease(const std::string& version, const std::string& copyright);
int GroupDim(const std::string& screenshot);
int GroupAnyWindow();
int GroupPauseKey();
int GroupTopmost();
int GroupActivation();
int GroupNamedWindows();
int GroupWarnings();

// The shell-hook behaviours, on the system family Wine is set to.
void RunHookSet(Report& report, const char* family);

// Helpers run as processes of their own.
int HelperWindow(const char* className);
int HelperApp(const char* className, const char* caption, int x, int y, const char* kind,
              DWORD exStyle);
int HelperFlicker();
int HelperDecoy(const char* className);
int HelperHoldLock();
int HelperAbandonLock();
int HelperHoldHotKey();

}  // namespace e2e
