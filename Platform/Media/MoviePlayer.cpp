/*
 * Wraps a MediaVideoPlayer around a file clip and turns its end callback into a notification.
 */
#include "Platform/Media/MoviePlayer.h"

#include "Platform/Device/NotificationCenter.h"

const char* const kMediaMoviePlaybackDidFinishNotification = "MediaMoviePlaybackDidFinish";
const char* const kMediaMovieDidExitFullscreenNotification = "MediaMovieDidExitFullscreen";
const char* const kMediaAudioRouteChangeNotification = "MediaAudioRouteChange";

std::unique_ptr<MediaMoviePlayer> MediaMoviePlayer::Open(const std::string& url) {
    std::shared_ptr<MediaVideoAsset> asset = MediaVideoAsset::Create(url);
    if (!asset || !asset->IsFileURL()) return nullptr;
    // The result is known when this returns, so the completion callback has nothing to do.
    asset->LoadKeys([] {});
    if (!asset->Playable()) return nullptr;
    std::unique_ptr<MediaMoviePlayer> player(new MediaMoviePlayer());
    MediaMoviePlayer* self = player.get();
    player->m_Player.ReplaceCurrentItem(asset, nullptr);
    // The bare pointer is enough: the callback is stored in the player's own member, and moving
    // the unique_ptr does not move the object.
    player->m_Player.SetDidPlayToEnd([self] { GetNotificationCenter().Post(kMediaMoviePlaybackDidFinishNotification, self); });
    return player;
}

MediaMoviePlayer::~MediaMoviePlayer() = default;

void MediaMoviePlayer::Stop() {
    m_Player.Pause();
    // Seeking also clears the ended state, so a later Play runs again.
    m_Player.Seek(MediaTime::FromSeconds(0, 1));
}
