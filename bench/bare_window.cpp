// The baseline of the program's launch and memory: a bare window of the same
// toolkit on the same platform plugin, as large as the program's. With
// --self-test it ends after its first paint, as the program does; with
// --chinese it shows a line of Chinese, so that the cost of the Chinese fonts
// alone can be told apart from the program's own.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow final : public QWidget
{
public:
    explicit BareWindow(bool quitAfterPaint) : m_quitAfterPaint(quitAfterPaint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        // After this paint has been done.
        QTimer::singleShot(0, this, [this] {
            std::puts("bare: the window is up");
            std::fflush(stdout);
            if (m_quitAfterPaint)
                QCoreApplication::exit(0);
        });
    }

private:
    bool m_quitAfterPaint;
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window(QApplication::arguments().contains(QStringLiteral("--self-test")));
    window.resize(1024, 768);
    if (QApplication::arguments().contains(QStringLiteral("--chinese"))) {
        auto *line = new QLabel(QStringLiteral("章节练习 模拟考场 学习进阶"), &window);
        QFont font = line->font();
        font.setPixelSize(16);
        line->setFont(font);
        line->move(20, 20);
    }
    window.show();
    return QApplication::exec();
}
