// The media module: the one part of the program linked with the media engine.

#include "media/player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QVideoWidget>

using namespace Qt::StringLiterals;

namespace corvasse::media {

namespace {

// The screen is the player: both end together.
class ScreenPlayer final : public QVideoWidget, public Player
{
public:
    // The engine is created as a child of this widget, so deleting the screen also deletes the
    // engine and its audio output.
    ScreenPlayer(QWidget *parent, const QString &name, PlayerEvents events)
        : QVideoWidget(parent), m_engine(new QMediaPlayer(this))
    {
        // The screen's object name is the given name plus "_screen"; the engine carries the name
        // unchanged.
        setObjectName(name + u"_screen"_s);
        m_engine->setObjectName(name);
        m_engine->setAudioOutput(new QAudioOutput(m_engine));
        m_engine->setVideoOutput(this);
        // A callback is connected only when the caller supplied one; an unset event is simply
        // never reported.
        if (events.failed) {
            connect(m_engine, &QMediaPlayer::errorOccurred, this,
                    [failed = events.failed](QMediaPlayer::Error error) {
                        // Only real errors reach the caller; a NoError report is dropped.
                        if (error != QMediaPlayer::NoError)
                            failed();
                    });
        }
        if (events.playingChanged) {
            connect(m_engine, &QMediaPlayer::playbackStateChanged, this,
                    [changed = events.playingChanged](QMediaPlayer::PlaybackState state) {
                        // Paused and stopped both report false; only the playing state reports
                        // true.
                        changed(state == QMediaPlayer::PlayingState);
                    });
        }
    }

    QWidget *screen() override { return this; }
    // Sets a new source and starts it; resume restarts the current source where it was paused.
    void play(const QUrl &source) override
    {
        m_engine->setSource(source);
        m_engine->play();
    }
    void resume() override { m_engine->play(); }
    void pause() override { m_engine->pause(); }
    void stop() override { m_engine->stop(); }
    bool isPlaying() const override
    {
        return m_engine->playbackState() == QMediaPlayer::PlayingState;
    }

private:
    QMediaPlayer *m_engine;
};

} // namespace

class MediaModule final : public QObject, public PlayerMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVASSE_MEDIA_PLAYER_MAKER_IID)
    Q_INTERFACES(corvasse::media::PlayerMaker)

public:
    // The player is parented to parent through its widget base.
    Player *makePlayer(QWidget *parent, const QString &name, PlayerEvents events) override
    {
        return new ScreenPlayer(parent, name, std::move(events));
    }
};

} // namespace corvasse::media

#include "media_module.moc"
