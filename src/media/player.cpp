/*
 * Builds a player by loading the media module's PlayerMaker and handing it the parent, the name
 * and the events.
 */
#include "media/player.h"

#include "platform/module.h"

using namespace Qt::StringLiterals;

namespace corvasse::media {

Player *makePlayer(QWidget *parent, const QString &name, PlayerEvents events)
{
    return platform::loadModule<PlayerMaker>(u"corvasse-media"_s,
                                             u"媒体播放组件无法载入,不能播放。"_s)
        ->makePlayer(parent, name, std::move(events));
}

} // namespace corvasse::media
