// The reference for the editor's acts under X: a bare Qt window of a given size holding one label
// that fills it. Any key but F2, F3 and F4 changes the label's text, which repaints the whole
// window; with a second size given, F2, F3 or F4 opens a new window of that size holding one label.
// Usage: act_bare WIDTH HEIGHT [OPEN_WIDTH OPEN_HEIGHT]

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace {

class LabelWindow : public QWidget {
public:
    LabelWindow(QSize size, QSize opens) : opens_(opens)
    {
        resize(size);
        label_ = new QLabel(QStringLiteral("Font"), this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label_);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool opening = event->key() >= Qt::Key_F2 && event->key() <= Qt::Key_F4;
        if (opening && opens_.isValid() && !opened_) {
            opened_ = std::make_unique<LabelWindow>(opens_, QSize());
            opened_->show();
        } else if (!opening && event->key() != Qt::Key_Control) {
            label_->setText(QStringLiteral("Font %1").arg(++keys_));
        }
    }

private:
    QSize opens_;
    QLabel* label_ = nullptr;
    int keys_ = 0;
    std::unique_ptr<LabelWindow> opened_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3 && argc != 5)
        return 2;
    const QSize size(std::atoi(argv[1]), std::atoi(argv[2]));
    const QSize opens = argc == 5 ? QSize(std::atoi(argv[3]), std::atoi(argv[4])) : QSize();
    LabelWindow window(size, opens);
    window.show();
    return application.exec();
}
