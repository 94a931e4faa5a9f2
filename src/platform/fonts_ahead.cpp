#include "platform/fonts_ahead.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace corvasse::platform {

FontsAhead::FontsAhead()
    : m_worker([made = m_application.get_future()]() mutable {
          FcInit();
          // The toolkit's font functions may be called from any thread.
          if (made.get())
              QFontDatabase::families();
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
