// The looks every drill box shares, as the drill windows put them on their boxes.
#include "ui/drill_box.h"

#include <QLineEdit>
#include <QtTest>
#include <functional>

namespace {

using Styler = std::function<void(QLineEdit&)>;

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kBlue(0x00, 0x00, 0xFF);

constexpr int kNoDrop = 1;
constexpr int kOwn = 0;
constexpr int kUntouched = -1;  // the pointer stays what it was

}  // namespace

Q_DECLARE_METATYPE(Styler)

class DrillBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void looks_data() {
    QTest::addColumn<Styler>("style");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("pointer");  // kNoDrop, kOwn, or kUntouched
    QTest::newRow("waiting: grey, blue text")
        << Styler([](QLineEdit& box) { verbarium::ui::StyleWaitingBox(box); }) << kGrey << kBlue
        << kNoDrop;
    QTest::newRow("waiting in the declension drill: grey, black text")
        << Styler([](QLineEdit& box) { verbarium::ui::StyleWaitingBox(box, Qt::black); }) << kGrey
        << QColor(Qt::black) << kNoDrop;
    QTest::newRow("asked: white, blue text")
        << Styler([](QLineEdit& box) { verbarium::ui::StyleAskedBox(box); }) << QColor(Qt::white)
        << kBlue << kOwn;
    QTest::newRow("answered right: grey, light-grey text")
        << Styler([](QLineEdit& box) { verbarium::ui::StyleAnsweredBox(box); }) << kGrey
        << kLightGrey << kNoDrop;
    QTest::newRow("answer shown: red on white")
        << Styler([](QLineEdit& box) { verbarium::ui::StyleShownAnswerBox(box); })
        << QColor(Qt::white) << QColor(Qt::red) << kUntouched;
  }
  void looks() {
    QFETCH(Styler, style);
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(int, pointer);
    // Each look replaces whatever look the box had before, in every colour group.
    for (const Styler& before :
         {Styler([](QLineEdit&) {}),
          Styler([](QLineEdit& box) { verbarium::ui::StyleAnsweredBox(box); }),
          Styler([](QLineEdit& box) { verbarium::ui::StyleAskedBox(box); })}) {
      QLineEdit box;
      box.setText("amo");
      before(box);
      const Qt::CursorShape pointer_before = box.cursor().shape();
      style(box);
      for (QPalette::ColorGroup group :
           {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(box.palette().color(group, QPalette::Base), base);
        QCOMPARE(box.palette().color(group, QPalette::Text), text);
      }
      if (pointer == kUntouched) {
        QCOMPARE(box.cursor().shape(), pointer_before);
      } else {
        QCOMPARE(box.cursor().shape() == Qt::ForbiddenCursor, pointer == kNoDrop);
      }
      QCOMPARE(box.text(), QString("amo"));  // a look never touches the text
    }
  }
};

QTEST_MAIN(DrillBoxTest)
#include "drill_box_test.moc"
