#include "Platform/Media/MoviePlayer.h"

#include <algorithm>
#include <vector>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

const char* const kMediaMoviePlaybackDidFinishNotification = "MediaMoviePlaybackDidFinish";
const char* const kMediaMovieDidExitFullscreenNotification = "MediaMovieDidExitFullscreen";
const char* const kMediaAudioRouteChangeNotification = "MediaAudioRouteChange";

namespace { namespace ORVEX_FILE_ID {

constexpr double kRefreshSeconds = 1.0 / 60.0;

std::vector<MediaMoviePlayer*>& LivePlayers() {
    static std::vector<MediaMoviePlayer*> players;
    return players;
}

void InstallTickHook() {
    static const bool installed = [] {
        GetDevice().AddTickHook([] {
            // A finish may stop or destroy players, so step over a copy that is checked again.
            const std::vector<MediaMoviePlayer*> players = LivePlayers();
            for (MediaMoviePlayer* player : players)
                if (std::find(LivePlayers().begin(), LivePlayers().end(), player) != LivePlayers().end()) player->Advance(kRefreshSeconds);
        });
        return true;
    }();
    (void)installed;
}

}}  // namespace ::ORVEX_FILE_ID

std::unique_ptr<MediaMoviePlayer> MediaMoviePlayer::Open(const std::string& url) {
    std::string path;
    MovieClipInfo clip;
    if (!MovieClipPathFromURL(url, path) || !ReadMovieClipInfo(path, clip)) return nullptr;
    ORVEX_FILE_ID::InstallTickHook();
    std::unique_ptr<MediaMoviePlayer> player(new MediaMoviePlayer(clip));
    ORVEX_FILE_ID::LivePlayers().push_back(player.get());
    return player;
}

MediaMoviePlayer::~MediaMoviePlayer() {
    auto& players = ORVEX_FILE_ID::LivePlayers();
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

void MediaMoviePlayer::Play() { m_Playing = true; }
void MediaMoviePlayer::Pause() { m_Playing = false; }

void MediaMoviePlayer::Stop() {
    m_Playing = false;
    m_Position = 0;
}

void MediaMoviePlayer::Advance(double seconds) {
    if (!m_Playing) return;
    m_Position += seconds;
    if (m_Position + 1e-9 < m_Clip.DurationSeconds()) return;
    m_Playing = false;
    GetNotificationCenter().Post(kMediaMoviePlaybackDidFinishNotification, this);
}
