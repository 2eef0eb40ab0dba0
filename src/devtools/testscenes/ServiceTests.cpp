// Scenes that try one small thing each: promises, a tween, a worker thread, a byte stream, a hit test, paging.

#include "core/Log.h"
#include "core/Promise.h"
#include "devtools/testscenes/TestScene.h"
#include "engine/layout/Attributes.h"
#include "engine/time/Tween.h"
#include "foundation/util/MathUtil.h"
#include "foundation/widgets/ScrollPaging.h"

#include <cstring>
#include <future>

namespace spotkick::test {
namespace {

/// A chain of three steps, of which the second fails.
class PromiseTest : public TestScene {
    enum class Ending { Resolve, Reject };

    void start() override {
        // The first step resolves after 2 seconds and the second rejects 2 seconds later. That
        // skips the third step and the first DONE, and the handler at the end logs the message and
        // its own DONE.
        step("loginPromise", Ending::Resolve)
            .then([this] { return step("loadStatePromise", Ending::Reject); })
            .then([this] { return step("saveGameStatePromise", Ending::Resolve); })
            .then([] { log::info("DONE"); })
            .otherwise([](const std::string& message) {
                log::info("{}", message);
                log::info("DONE");
            });
    }

    Promise<> step(const std::string& name, Ending ending) {
        log::info("{}", name);
        Promise<> promise;
        // The closure holds a copy of the promise and settles it after this method has returned
        // the pending one, so the copies have to share their state.
        after(2, [=] {
            log::info("{} complete", name);
            ending == Ending::Resolve ? promise.resolve() : promise.reject("The step was rejected.");
        });
        return promise;
    }
};

class TweenTest : public TestScene {
    void configure(const Attributes& attributes) override {
        attributes.read("punch", punch.amount);
        attributes.read("duration", punch.seconds);
        attributes.read("vibr", punch.vibrato);
        attributes.read("elastic", punch.elasticity);
    }

    void start() override {
        onTap("testBtn", [this] {
            log::info("punch by {}, {} over {} s", punch.amount.x, punch.amount.y, punch.seconds);
            // Ends a punch that is still running, so that quick taps don't start a new one from a
            // scale caught halfway.
            tween::finishAll(*target);
            tween::punchScale(*target, punch);
        });
    }

    // The tapped button is itself what gets punched.
    Child<> target{this, "testBtn"};
    tween::Punch punch{.amount = {2, 2}, .seconds = 0.6f, .vibrato = 10, .elasticity = 1};
};

/// The main thread waits for a worker that counts.
class JobTest : public TestScene {
    void start() override {
        onTap("testBtn", [this] {
            log::info("1::{}", val);
            // Waiting in get() means the worker has finished with val before the next line reads
            // it, so no lock is needed. The first tap logs 0, 1, 1 and the second 1, 2, 2.
            log::info("{}", std::async(std::launch::async, [this] { return fmt::format("2::{}", ++val); }).get());
            log::info("3::{}", val);
        });
    }

    int val = 0;
};

/// Writes four values as little-endian bytes and reads them back.
class BinaryTest : public TestScene {
    // Numbers are copied byte for byte from memory, so the stream is little-endian only where the
    // machine is.
    static_assert(std::endian::native == std::endian::little);

    void start() override {
        onTap("writeBtn", [this] { writeStreamHandler(); });
        onTap("readBtn", [this] { readStreamHandler(); });
        // This first round uses up what it wrote, so a tap on readBtn before any on writeBtn logs
        // "Write first".
        writeStreamHandler();
        readStreamHandler();
    }

    void writeStreamHandler() {
        log::info("Write");
        stream.clear();
        // The stream carries no types, so the reader must ask for the same ones in the same order.
        // In all it holds 2 + 4 + (1 + 4) + 4 = 15 bytes.
        write(int16_t{433});
        write(int32_t{322});
        writeText("goal");
        write(74.3223f);
        written = true;
    }

    void readStreamHandler() {
        log::info("Read");
        // Takes the flag down as it tests it: each write can be read once.
        if (!std::exchange(written, false))
            return log::info("Write first");
        position = 0;
        log::info("short: {}", read<int16_t>());
        log::info("int: {}", read<int32_t>());
        log::info("str: {}", readText());
        log::info("double: {}", read<float>());
        log::info("leng:: {}", stream.size());
        stream.clear();
        log::info("leng:: {}", stream.size());
        writeText("aaaaa");
        // Clearing the stream doesn't move position, which still stands at 15, beyond the 6 bytes
        // just written.
        position = 0;
        log::info("str: {}", readText());
    }

    template <class Number>
    void write(Number value) {
        stream.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class Number>
    Number read() {
        Number value{};
        // memcpy works at an offset of any alignment; the float after "goal" starts at byte 11.
        // The stream must hold enough bytes from position on.
        std::memcpy(&value, stream.data() + std::exchange(position, position + sizeof value), sizeof value);
        return value;
    }
    void writeText(std::string_view text) {
        // The length takes one byte, so a text can have at most 255 bytes.
        write(static_cast<uint8_t>(text.size()));
        stream += text;
    }
    std::string readText() {
        const size_t length = read<uint8_t>();
        return stream.substr(std::exchange(position, position + length), length);
    }

    std::string stream;
    size_t position = 0;
    bool written = false;
};

/// Whether the segment between two draggable points touches a circle.
class HitTest : public TestScene {
    void start() override {
        onTap("testBtn", [this] {
            // The node's width is the diameter, so the circle is taken to be as high as it is
            // wide.
            const float radius = circle->size().x / 2;
            log::info("{}", util::MathUtil::lineCircle(p1->position(), p2->position(), circle->position(), radius));
        });
    }

    void update(float) override {
        const Vec2 along = p2->position() - p1->position();
        // Redrawn every frame because the points can move: the line is centred between them, and
        // its length runs along its second axis.
        line->setPosition(p1->position() + along / 2);
        line->setSize(0, along.length());
        line->setRotation(along.angle());
    }

    Child<> circle{this, "circle"};
    Child<> p1{this, "p1"};
    Child<> p2{this, "p2"};
    Child<> line{this, "line"};
};

class PagingTest : public TestScene {
    void start() override {
        // Counts the pages before jumping to the first, the same order the widgets sheet uses.
        pages->calcPageCount();
        pages->changeCurrentPage(0, /*isQuick=*/true);
    }

    Child<view::ScrollPaging> pages{this, "pages"};
};

SPOTKICK_COMPONENT(PromiseTest);
SPOTKICK_COMPONENT(TweenTest);
SPOTKICK_COMPONENT(JobTest);
SPOTKICK_COMPONENT(BinaryTest);
SPOTKICK_COMPONENT(HitTest);
SPOTKICK_COMPONENT(PagingTest);

const Scene scenes[] = {testScene("PromiseTest", 4.5f), testScene("TweenTest"), testScene("JobTest"),
                        testScene("BinaryTest"),        testScene("HitTest"),   testScene("PagingTest")};

} // namespace
} // namespace spotkick::test
