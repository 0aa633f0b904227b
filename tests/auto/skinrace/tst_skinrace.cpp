// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavskin.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// The first calls of instance() race from many threads at once; the language runtime must give
// all of them one object. Run under ThreadSanitizer by the test command as well.
class tst_SkinRace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void instanceFromSixteenThreads();
};

void tst_SkinRace::instanceFromSixteenThreads()
{
    constexpr int threadCount = 16;
    std::atomic<int> ready {0};
    std::atomic<bool> go {false};
    std::vector<TavSkin *> seen(threadCount, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (!go.load(std::memory_order_acquire))
                std::this_thread::yield();
            seen[i] = TavSkin::instance();
        });
    }
    while (ready.load() < threadCount)
        std::this_thread::yield();
    go.store(true, std::memory_order_release);
    for (std::thread &thread : threads)
        thread.join();

    for (TavSkin *skin : seen)
        QCOMPARE(skin, seen.front());
    QVERIFY(seen.front() != nullptr);
    QCOMPARE(TavSkin::instance(), seen.front());
    QVERIFY(seen.front()->parent() == nullptr);
}

QTEST_GUILESS_MAIN(tst_SkinRace)
#include "tst_skinrace.moc"
