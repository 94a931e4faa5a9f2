#include "records/curve.h"

#include "platform/module.h"
#include "ui/style.h"

using namespace Qt::StringLiterals;

namespace corvasse::records {

Curve *makeCurve(QWidget *parent)
{
    return platform::loadModule<CurveMaker>(u"corvasse-charts"_s, u"图表组件无法载入,不能显示学习曲线。"_s)
        ->makeCurve(parent, ui::sansFont(13));
}

} // namespace corvasse::records
