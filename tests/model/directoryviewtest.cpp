/*
 * Checks that each IDirectoryView signal method, called through the interface on a
 * RecordingDirectoryView, emits the matching Qt signal of that class with the same arguments. It
 * also checks that the recording view keeps the position rules: calls on an unpopulated view do
 * nothing, and selections shift or drop on insert, remove and populate. Last, it checks that
 * reloading an item drops its thumbnail and asks for a new one. Each data-driven test pairs a
 * _data function that fills rows with a test function that fetches them by column name, and every
 * test builds its own view, so no state is shared.
 */
#include "model/idirectoryview.h"
#include "common/recordingdirectoryview.h"
#include "common/testregistry.h"
#include "model/thumbnails/thumbnail.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Builds a thumbnail with a 1x1 pixmap; the tests only need a non-null thumbnail for setThumbnail
// to store.
std::shared_ptr<Thumbnail> someThumbnail()
{
    return std::make_shared<Thumbnail>("a.png", "1x1", 200, std::make_shared<QPixmap>(1, 1));
}

} // namespace

// Registers the std::function type with Qt's meta-type system, so QTest::addColumn and QFETCH can
// carry one callable per row.
Q_DECLARE_METATYPE(std::function<void(IDirectoryView *)>)

class DirectoryViewTest : public QObject
{
    Q_OBJECT

private slots:
    // A presenter connects a view's signals as the Qt signals of the view's own class, and calls
    // through the interface must be those very signals.
    void interfaceSignalsAreQtSignals_data()
    {
        using Emit = std::function<void(IDirectoryView *)>;
        // The signature is in SIGNAL() form, the string QSignalSpy uses to look up the signal by
        // name in the object's meta-object.
        QTest::addColumn<QByteArray>("signature");
        // The callable receives only an IDirectoryView pointer, so the emission goes through the
        // interface and not through the concrete class.
        QTest::addColumn<Emit>("emitThroughInterface");
        // These are the arguments the spy must record, in order and of the same count.
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("itemActivated") << QByteArray(SIGNAL(itemActivated(int)))
                                       << Emit([](IDirectoryView *v) { v->itemActivated(4); }) << QVariantList{4};
        // The QList<int> is wrapped with QVariant::fromValue so that its meta type matches what
        // the spy records for that parameter.
        QTest::newRow("thumbnailsRequested")
            << QByteArray(SIGNAL(thumbnailsRequested(QList<int>, int, bool, bool)))
            << Emit([](IDirectoryView *v) { v->thumbnailsRequested({2, 1}, 240, true, false); })
            << QVariantList{QVariant::fromValue(QList<int>{2, 1}), 240, true, false};
        QTest::newRow("draggedOut") << QByteArray(SIGNAL(draggedOut()))
                                    << Emit([](IDirectoryView *v) { v->draggedOut(); }) << QVariantList{};
        QTest::newRow("draggedToBookmarks") << QByteArray(SIGNAL(draggedToBookmarks(QList<int>)))
                                            << Emit([](IDirectoryView *v) { v->draggedToBookmarks({3}); })
                                            << QVariantList{QVariant::fromValue(QList<int>{3})};
        QTest::newRow("draggedOver") << QByteArray(SIGNAL(draggedOver(int)))
                                     << Emit([](IDirectoryView *v) { v->draggedOver(-1); }) << QVariantList{-1};
        // The null pointers are wrapped with their exact pointer types, so the comparison loop can
        // unwrap each with the matching value<>() call.
        QTest::newRow("droppedInto") << QByteArray(SIGNAL(droppedInto(const QMimeData*,QObject*,int)))
                                     << Emit([](IDirectoryView *v) { v->droppedInto(nullptr, nullptr, 7); })
                                     << QVariantList{QVariant::fromValue<const QMimeData *>(nullptr),
                                                     QVariant::fromValue<QObject *>(nullptr), 7};
    }
    void interfaceSignalsAreQtSignals()
    {
        QFETCH(QByteArray, signature);
        QFETCH(std::function<void(IDirectoryView *)>, emitThroughInterface);
        QFETCH(QVariantList, arguments);

        // Ownership passes to a unique_ptr of the interface type, so the view is deleted through
        // an IDirectoryView pointer.
        auto *view = new RecordingDirectoryView;
        std::unique_ptr<IDirectoryView> owner(view);
        // The cross cast from the interface must land on the very QObject the view is; otherwise
        // the spy would watch some other address than the emitting object.
        QObject *object = dynamic_cast<QObject *>(owner.get());
        QCOMPARE(object, static_cast<QObject *>(view));

        QSignalSpy spy(object, signature.constData());
        // isValid is false when the object's meta-object has no signal with this signature.
        QVERIFY(spy.isValid());
        emitThroughInterface(owner.get());
        // Exactly one emission per interface call; none or two both fail.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().size(), arguments.size());
        for (int i = 0; i < arguments.size(); ++i) {
            // Pointer arguments are unwrapped with value<>() of their own type and compared as
            // pointers; every other argument is compared as a QVariant.
            if (arguments[i].metaType() == QMetaType::fromType<const QMimeData *>())
                QCOMPARE(spy.first()[i].value<const QMimeData *>(), arguments[i].value<const QMimeData *>());
            else if (arguments[i].metaType() == QMetaType::fromType<QObject *>())
                QCOMPARE(spy.first()[i].value<QObject *>(), arguments[i].value<QObject *>());
            else
                QCOMPARE(spy.first()[i], arguments[i]);
        }
    }

    // The recording view is the reference the presenter tests are judged by: it must keep the
    // interface's position rules.
    void unpopulatedViewIgnoresPositions()
    {
        // This view is never populated, so every position passed below is out of range.
        RecordingDirectoryView view;
        // The spy exists before the calls, so any thumbnail request that reloadItem emitted would
        // be counted.
        QSignalSpy requests(&view, &RecordingDirectoryView::thumbnailsRequested);
        view.setThumbnail(0, someThumbnail());
        view.reloadItem(0);
        view.setDragHover(0);
        view.select(3);
        // On an empty view select(3) leaves nothing selected, unlike a populated view, where an
        // out-of-range index selects item 0.
        QCOMPARE(view.selection(), QList<int>());
        QCOMPARE(view.thumbnailCount(), 0);
        // -1 is the value for no drag hover.
        QCOMPARE(view.dragHover(), -1);
        QCOMPARE(requests.count(), 0);
    }

    void selectionRules_data()
    {
        // start is the selection set on a view populated with 10 items before the operation runs;
        // argument feeds the operation and selection is the expected result.
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QList<int>>("selection");
        // selectList ignores argument and selects {5, 99, 2}; 99 is past the last item, 9, and is
        // dropped, while 5 and 2 keep their given order.
        QTest::newRow("list keeps order, drops out of range")
            << QList<int>{} << "selectList" << 0 << QList<int>{5, 2};
        // A single out-of-range index falls back to item 0 rather than to an empty selection.
        QTest::newRow("one out of range selects item 0") << QList<int>{4} << "select" << 99 << QList<int>{0};
        // Inserting at 2 moves the items at 2 and 6 one place back, to 3 and 7; item 1 lies before
        // the insert and stays.
        QTest::newRow("insert shifts at and behind") << QList<int>{2, 6, 1} << "insert" << 2 << QList<int>{3, 7, 1};
        // Removing 2 drops it and moves 6 forward to 5; 1 stays, giving {5, 1}.
        QTest::newRow("remove drops and shifts") << QList<int>{2, 6, 1} << "remove" << 2 << QList<int>{5, 1};
        // When the only selected item, 4, is removed, the item that moves into position 4 becomes
        // selected.
        QTest::newRow("remove of the only selection selects the next")
            << QList<int>{4} << "remove" << 4 << QList<int>{4};
        // Removing item 9 of 10 leaves items 0 to 8, so 8 becomes selected.
        QTest::newRow("remove of the last item selects the new last")
            << QList<int>{9} << "remove" << 9 << QList<int>{8};
        // Repopulating clears the selection, whatever the new count.
        QTest::newRow("populate clears") << QList<int>{1, 2} << "populate" << 10 << QList<int>{};
    }
    void selectionRules()
    {
        QFETCH(QList<int>, start);
        QFETCH(QString, operation);
        QFETCH(int, argument);
        QFETCH(QList<int>, selection);

        RecordingDirectoryView view;
        // 10 items, positions 0 to 9.
        view.populate(10);
        view.select(start);
        if (operation == "selectList")
            view.select(QList<int>{5, 99, 2});
        else if (operation == "select")
            view.select(argument);
        else if (operation == "insert")
            view.insertItem(argument);
        else if (operation == "remove")
            view.removeItem(argument);
        else if (operation == "populate")
            view.populate(argument);
        QCOMPARE(view.selection(), selection);
    }

    // After a thumbnail is stored for item 1, reloadItem(1) must drop it and emit one request for
    // that item only.
    void reloadAsksAgainPastTheCache()
    {
        RecordingDirectoryView view;
        view.populate(3);
        view.setRequestSize(240);
        view.setCrop(true);
        view.setThumbnail(1, someThumbnail());
        // The spy is created after setThumbnail, so only the request from reloadItem is counted.
        QSignalSpy requests(&view, &RecordingDirectoryView::thumbnailsRequested);
        view.reloadItem(1);
        QVERIFY(!view.thumbnailAt(1));
        QCOMPARE(requests.count(), 1);
        // 240 and the first true come from setRequestSize and setCrop; the last argument is true
        // here, where the interface test passed false.
        QCOMPARE(requests.first(), (QVariantList{QVariant::fromValue(QList<int>{1}), 240, true, true}));
    }
};

LUMENO_TEST(DirectoryViewTest)
#include "directoryviewtest.moc"
