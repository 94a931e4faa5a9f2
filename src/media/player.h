#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

class QUrl;
class QWidget;

namespace corvasse::media {

// A player of audio and video files and the screen it shows video on. It
// is made by the media module and belongs to its screen: deleting the
// screen (or a parent of it) ends the player.
class Player
{
public:
    virtual ~Player() = default;
    virtual QWidget *screen() = 0;
    // Plays source from its start.
    virtual void play(const QUrl &source) = 0;
    // Goes on where pause stopped.
    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// What a player tells its owner. Either may be empty.
struct PlayerEvents
{
    std::function<void()> failed;             // the file cannot be played
    std::function<void(bool)> playingChanged; // it began or stopped playing
};

// What the media module offers.
class PlayerMaker
{
public:
    virtual ~PlayerMaker() = default;
    // A player whose screen is a child of parent named name + "_screen"; the
    // media engine inside is named name.
    virtual Player *makePlayer(QWidget *parent, const QString &name, PlayerEvents events) = 0;
};

} // namespace corvasse::media

#define CORVASSE_MEDIA_PLAYER_MAKER_IID "org.corvasse.media.PlayerMaker/1"
Q_DECLARE_INTERFACE(corvasse::media::PlayerMaker, CORVASSE_MEDIA_PLAYER_MAKER_IID)

namespace corvasse::media {

// A player from the media module, loaded on the first call. Throws
// platform::Error when the module cannot be loaded.
Player *makePlayer(QWidget *parent, const QString &name, PlayerEvents events);

} // namespace corvasse::media
