// The maker SDK's attachment to the application controller: the launch URL, the push token and
// a reachability object kept on the controller, the engine's pause and resume around its web
// form, and the four application-event methods it exchanges for its own when it loads.
#pragma once
#include <optional>
#include <string>

class OrvexAppController;
class Reachability;

// Null until a URL arrives.
std::optional<std::string> BrindlecapLaunchArguments(const OrvexAppController& controller);
void SetBrindlecapLaunchArguments(OrvexAppController& controller, const std::string& url);
// Null until registration succeeds.
std::optional<std::string> BrindlecapPushIdentifier(const OrvexAppController& controller);
void SetBrindlecapPushIdentifier(OrvexAppController& controller, const std::string& identifier);
// Made on the first read, for the general internet connection, its notifier started.
Reachability& BrindlecapReachability(OrvexAppController& controller);

// Audio off, then the player paused; resuming turns the status bar to interface orientation 3,
// restarts the audio and resumes the player.
void BrindlecapPauseOrvex(OrvexAppController& controller);
void BrindlecapResumeOrvex(OrvexAppController& controller);

// The token's description text with every "<", ">" and blank removed.
std::string PushIdentifierFromTokenDescription(const std::string& description);

// The managed binding's scene object and the message it receives with the URL.
extern const char* const kBrindlecapObjectName;
extern const char* const kBrindlecapLaunchArgumentsMessage;
