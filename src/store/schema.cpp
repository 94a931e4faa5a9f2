#include "store/schema.h"

using namespace Qt::StringLiterals;

namespace corvasse::store {

QStringList tableNames()
{
    return {u"ma_id"_s,      u"cap_id"_s, u"ex_page_id"_s, u"test_page"_s, u"page_total"_s,
            u"tmp"_s,        u"tmp_id"_s, u"user_logon"_s, u"ks_dg"_s,     u"ks_ad"_s,
            u"ks_jy"_s,      u"ks_net"_s, u"soft_text"_s};
}

} // namespace corvasse::store
