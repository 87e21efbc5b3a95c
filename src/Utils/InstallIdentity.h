#pragma once

#include <QString>

// What identifies this installation across starts: the identifier the online services send, the
// day it was first seen (and whether that day is only an estimate), the start count and the
// moment the first transcript was ready. Free functions over the default settings store; main
// thread only, no state in memory.
namespace InstallIdentity {

// The stored identifier; a new random UUID replaces a missing or empty one.
QString deviceId();

// Counts this start; the first start also records today's UTC date and whether the onboarding was
// already completed then (an installation older than its first-seen date).
void recordLaunch(bool onboardingCompleted);

int launchNumber();
QString installDay();
bool installEstimated();

// Whole days from the first-seen date to today (UTC), never negative; -1 without a valid date.
int dayIndex();

// True exactly once per installation: on the call that records the activation time.
bool markActivated();

} // namespace InstallIdentity
