#pragma once

// The update check of the start: the program's own update dialog, and the check itself unless
// offline mode is on (offline mode switched on later drops a check still waiting: ServiceWiring).

class AppSettings;
class UpdateChecker;

void startUpdateChecks(UpdateChecker &checker, AppSettings *settings);
