#include "platform/fonts_ahead.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace corvasse::platform {

FontsAhead::FontsAhead()
    : m_worker([made = m_application.get_future()]() mutable {
          FcInit();
          // The toolkit's font functions may be called from any thread.
          if (!made.get())
              return;
          QFontDatabase::families();
          // The first text drawn makes the table that blends glyphs into a
          // window's pixels (thousands of powers, once per run, shared by
          // every thread): made here, by a word drawn where nobody sees it.
          QImage scratch(32, 32, QImage::Format_RGB32);
          QPainter painter(&scratch);
          painter.drawText(0, 24, QStringLiteral("Ag"));
      })
{
}

FontsAhead::~FontsAhead()
{
    if (!m_told)
        m_application.set_value(false);
    m_worker.join();
}

void FontsAhead::applicationMade()
{
    if (std::exchange(m_told, true))
        return;
    m_application.set_value(true);
}

} // namespace corvasse::platform
