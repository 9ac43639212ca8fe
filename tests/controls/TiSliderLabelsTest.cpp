#include "TiSlider.h"
#include "SliderSetUp.h"

#include <QApplication>
#include <QEvent>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LabelChange {
    const char* name;
    std::function<void(TiSlider&)> apply;
};

QFont wideLabels()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    return font;
}

// Changes of what the labels show or how much room each takes.
const LabelChange labelChanges[] = {
    {"lower bound", [](TiSlider& s) { s.SetPositionMin(-150); }},
    {"upper bound", [](TiSlider& s) { s.SetPositionMax(1000); }},
    {"tick count", [](TiSlider& s) { s.SetTickMajorCount(5); }},
    {"label font", [](TiSlider& s) { s.SetTickLabelFont(wideLabels()); }},
    {"orientation", [](TiSlider& s) {
         s.SetOrientation(s.Orientation() == TiSlider::TOrientation::Horizontal ? TiSlider::TOrientation::Vertical
                                                                                : TiSlider::TOrientation::Horizontal);
     }},
};

// Counts the layout requests a parent receives when a child's size hint changes.
class LayoutRequests : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

TEST(TiSliderLabels, ChangesOfTheLabelsAskTheLayoutForANewSize)
{
    for (Kind kind : {Kind::Width, Kind::Height})
        for (const LabelChange& change : labelChanges) {
            SCOPED_TRACE(std::string(kindName(kind)) + ", " + change.name);
            QWidget parent;
            auto* slider = new TiSlider(&parent);
            setUpAsInWindow(*slider, kind);
            parent.show();
            QApplication::processEvents();
            const QSize before = slider->sizeHint();
            LayoutRequests requests;
            parent.installEventFilter(&requests);
            change.apply(*slider);
            QApplication::processEvents();
            // The height slider's labels lie across it, so longer numbers make it wider.
            if (kind == Kind::Height) {
                EXPECT_NE(slider->sizeHint(), before);
            }
            EXPECT_GE(requests.count, 1);
        }
}

// Makes a slider measure its labels again through two other ways than the one under test: a change
// of the tick count and a change of its length, each undone at once.
void measureAfresh(TiSlider& slider)
{
    slider.SetTickMajorCount(slider.TickMajorCount() + 1);
    slider.SetTickMajorCount(slider.TickMajorCount() - 1);
    const QSize size = slider.size();
    slider.resize(size + QSize(1, 1));
    slider.resize(size);
}

// The labels are measured when they change, not at each paint: a slider changed after it was
// drawn must draw exactly as one whose labels were measured afresh after the same change.
TEST(TiSliderLabels, ASliderChangedAfterDrawingDrawsAsOneMeasuredAfresh)
{
    std::vector<LabelChange> changes(std::begin(labelChanges), std::end(labelChanges));
    changes.push_back({"tick side", [](TiSlider& s) {
                           s.SetOrientationTickMarks(s.OrientationTickMarks() == TiSlider::TTickMarksSide::TopLeft
                                                         ? TiSlider::TTickMarksSide::BottomRight
                                                         : TiSlider::TTickMarksSide::TopLeft);
                       }});
    // The length sets the pitch of the ticks, and with it whether the digits are drawn closer.
    changes.push_back({"length", [](TiSlider& s) {
                           s.resize(s.Orientation() == TiSlider::TOrientation::Horizontal ? QSize(120, 33)
                                                                                          : QSize(33, 120));
                       }});
    // Long enough for the digits to stand at their own spacing again.
    changes.push_back({"longer", [](TiSlider& s) {
                           s.resize(s.Orientation() == TiSlider::TOrientation::Horizontal ? QSize(400, 33)
                                                                                          : QSize(33, 400));
                       }});
    for (Kind kind : {Kind::Width, Kind::Height})
        for (const LabelChange& change : changes) {
            SCOPED_TRACE(std::string(kindName(kind)) + ", " + change.name);
            // Shown, so that a resize is delivered at once and drawing measures nothing by itself.
            TiSlider changed;
            setUpAsInWindow(changed, kind);
            changed.show();
            const QImage asBuilt = changed.grab().toImage();
            change.apply(changed);
            const QImage afterChange = changed.grab().toImage();

            TiSlider reference;
            setUpAsInWindow(reference, kind);
            reference.show();
            change.apply(reference);
            measureAfresh(reference);
            EXPECT_NE(afterChange, asBuilt);
            EXPECT_EQ(afterChange, reference.grab().toImage());
        }
}

} // namespace
