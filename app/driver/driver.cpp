/*
 * Feeds each input line through CommandParser, routes the resulting DriverCommand by its kind to a
 * handler, and turns the handler's DriverReply into the answer line. Commands that let the game
 * run advance it through Driver::StepFrames, so the before-frame hook and the quit test apply to
 * each frame. Objects are looked up again by path for every command, so no object pointer is kept
 * from one command to the next. Service handlers and the switching probe are process-wide statics,
 * not members, so they can be installed before or after a Driver is built.
 */
#include "app/driver/driver.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>

#include "app/app_lifecycle.h"
#include "app/drive_clock.h"
#include "app/driver/command_parser.h"
#include "app/driver/object_finder.h"
#include "app/driver/object_reader.h"
#include "app/iso_date_time.h"
#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/event_system.h"

namespace fletchwold {
namespace {

using Kind = DriverCommand::Kind;

// A function-local static is built on first use, so a handler can be registered even while other
// globals are still being initialized. The reference lets callers edit the one shared map.
std::map<std::string, Driver::ServiceCommand>& ServiceCommands() {
    static std::map<std::string, Driver::ServiceCommand> commands;
    return commands;
}

std::function<bool()>& SwitchingProbe() {
    static std::function<bool()> probe;
    return probe;
}

// Frames of 1/60 s that cover `seconds`, rounded up; a whole number of frames is not rounded past itself
// by the float error of seconds x 60.
int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)); }

std::string NoObject(const ObjectPath& path) { return "no object at " + path.ToString(); }

}  // namespace

// Registering a word again replaces its earlier handler, and removing a word that was never
// registered does nothing. Service looks the word up on each command, so a change takes effect
// with the next line.
void Driver::RegisterCommand(const std::string& word, ServiceCommand handler) {
    if (handler) {
        ServiceCommands()[word] = std::move(handler);
    } else {
        ServiceCommands().erase(word);
    }
}

void Driver::SetSwitchingProbe(std::function<bool()> probe) { SwitchingProbe() = std::move(probe); }

// The engine, the lifecycle and the clock are borrowed, so they must outlive the driver.
Driver::Driver(fw::Engine& engine, AppLifecycle& lifecycle, DriveClock* clock)
    : engine_(engine), lifecycle_(lifecycle), clock_(clock) {}

std::optional<std::string> Driver::Execute(std::string_view line) {
    const auto parsed = CommandParser::Parse(line);
    // Blank is tested first because a blank line has no command either and would otherwise be
    // answered as an error.
    if (parsed.blank) return std::nullopt;
    if (!parsed.command) return DriverReply::Fail(parsed.error).ToLine();
    return Dispatch(*parsed.command).ToLine();
}

void Driver::Run(std::istream& in, std::ostream& out, const std::function<bool()>& interrupted) {
    std::string line;
    // Both quit flags are tested before the read, so a quit ends the loop without waiting for one
    // more line.
    while (!lifecycle_.quit() && !engine_.quitRequested() && std::getline(in, line)) {
        // The read can block for a long time, so the interruption is tested after it; the line
        // just read is then dropped without an answer.
        if (interrupted && interrupted()) break;
        // The flush hands over each answer at once, which a script needs when it waits for the
        // answer before sending its next line.
        if (const auto answer = Execute(line)) out << *answer << '\n' << std::flush;
    }
    // Every way out of the loop comes through here, including the one after a `quit` command.
    lifecycle_.Quit();
}

// Handlers dereference the command's path without a test, so a kind that needs a path must arrive
// with one set; Tree is the exception and treats a missing path as the whole world.
DriverReply Driver::Dispatch(const DriverCommand& command) {
    fw::World& world = engine_.world();
    switch (command.kind) {
        case Kind::Step:
            return Step(command.seconds);
        case Kind::Until:
            return Until(command);
        case Kind::Tap:
            return Tap(*command.path);
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
            return Pointer(command);
        case Kind::Touches:
            // No frame is stepped here; the game next runs when a later command steps it.
            fw::Input::SetExtraFingers(command.count);
            return DriverReply::Ok();
        case Kind::Get:
        case Kind::Inspect: {
            const fw::GameObject* object = ObjectFinder::Resolve(world, *command.path);
            if (!object) return DriverReply::Fail(NoObject(*command.path));
            if (command.kind == Kind::Get) return DriverReply::Ok(ObjectReader::Fields(*object));
            JsonValue fields = JsonValue::Object();
            fields.Set("components", ObjectReader::Inspect(*object));
            return DriverReply::Ok(std::move(fields));
        }
        case Kind::Find: {
            JsonValue paths = JsonValue::Array();
            // A name that matches nothing still gets an ok answer, with an empty list, unlike the
            // path commands, which fail.
            for (const fw::GameObject* object : ObjectFinder::FindAll(world, command.text)) {
                paths.Push(ObjectFinder::FullPath(*object));
            }
            JsonValue fields = JsonValue::Object();
            fields.Set("paths", std::move(paths));
            return DriverReply::Ok(std::move(fields));
        }
        case Kind::Tree: {
            JsonValue fields = JsonValue::Object();
            if (!command.path) {
                fields.Set("tree", ObjectReader::Tree(world));
                return DriverReply::Ok(std::move(fields));
            }
            const fw::GameObject* object = ObjectFinder::Resolve(world, *command.path);
            if (!object) return DriverReply::Fail(NoObject(*command.path));
            fields.Set("tree", ObjectReader::Tree(*object));
            return DriverReply::Ok(std::move(fields));
        }
        case Kind::Scene:
            return Scene();
        case Kind::WorldToScreen:
            return WorldToScreen(command.x, command.y);
        case Kind::Pause:
            lifecycle_.Pause();
            return DriverReply::Ok();
        case Kind::Resume:
            lifecycle_.Resume();
            return DriverReply::Ok();
        case Kind::Quit:
            lifecycle_.Quit();
            return DriverReply::Ok();
        case Kind::Stored:
            return Stored(command.text);
        case Kind::Clock:
            return Clock(command);
        case Kind::Screenshot:
            return Screenshot(command.text);
        case Kind::Service:
            return Service(command);
        case Kind::Help: {
            JsonValue commands = JsonValue::Array();
            for (const std::string& usage : CommandParser::Usages()) commands.Push(usage);
            JsonValue fields = JsonValue::Object();
            fields.Set("commands", std::move(commands));
            return DriverReply::Ok(std::move(fields));
        }
    }
    // Reached only by a kind without a case above, so a new Kind needs its own case to be answered
    // properly.
    return DriverReply::Fail("unhandled command");
}

// Frames are stepped one at a time so the hook runs before each and a quit stops the rest. A quit
// requested by the hook itself takes effect after the frame it precedes. Callers can read a result
// of 0 for a positive request as a quit that was already pending.
int Driver::StepFrames(int frames) {
    int stepped = 0;
    for (; stepped < frames && !engine_.quitRequested(); ++stepped) {
        if (beforeFrame_) beforeFrame_();
        engine_.StepFrames(1);
    }
    return stepped;
}

DriverReply Driver::Step(double seconds) {
    // At least one frame is stepped: 0 s gives 0 frames and is raised to 1, while 0.05 s gives 3
    // and 0.06 s (3.6 frames) gives 4.
    const int frames = StepFrames(std::max(1, FramesFor(seconds)));
    JsonValue fields = JsonValue::Object();
    fields.Set("frames", frames);
    fields.Set("time", fw::Time::time());
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::Until(const DriverCommand& command) {
    const int limit = FramesFor(command.seconds);
    // The path is resolved on every check because the object may be created or destroyed between
    // frames. A missing object counts as inactive, so waiting for inactive also succeeds when
    // nothing matches the path.
    const auto reached = [&] {
        const fw::GameObject* object = ObjectFinder::Resolve(engine_.world(), *command.path);
        const bool active = object && object->activeInHierarchy();
        return active == command.untilActive;
    };
    int frames = 0;
    // The state is checked before the first frame, so a condition that already holds answers with
    // 0 frames. With a timeout of 0.5 s the limit is 30, and the state is checked once more after
    // the 30th frame before the command fails. A quit makes StepFrames return 0 and ends the wait
    // with the same error.
    while (!reached()) {
        if (frames == limit || StepFrames(1) == 0) {
            char seconds[32];
            // %g keeps the number short in the message: 2.5 prints as "2.5", not "2.500000".
            std::snprintf(seconds, sizeof seconds, "%g", command.seconds);
            return DriverReply::Fail(command.path->ToString() + " did not become " +
                                     (command.untilActive ? "active" : "inactive") + " within " + seconds +
                                     " s");
        }
        ++frames;
    }
    JsonValue fields = JsonValue::Object();
    fields.Set("frames", frames);
    return DriverReply::Ok(std::move(fields));
}

JsonValue Driver::HitPath(const fw::GameObject* object) {
    return object ? JsonValue(ObjectFinder::FullPath(*object)) : JsonValue();
}

DriverReply Driver::Tap(const ObjectPath& path) {
    const fw::GameObject* object = ObjectFinder::Resolve(engine_.world(), path);
    if (!object) return DriverReply::Fail(NoObject(path));
    const auto rect = ObjectReader::ScreenRect(*object);
    if (!rect) return DriverReply::Fail(path.ToString() + " has no place on the screen");
    fw::EventSystem* events = fw::EventSystem::current();
    if (!events) return DriverReply::Fail("there is no event system to tap through");
    // The rect holds x, y, width and height, so (100, 50, 40, 20) is tapped at (120, 60).
    const glm::vec2 centre(rect->x + rect->z * 0.5f, rect->y + rect->w * 0.5f);
    // Cleared first so that the answer cannot report the target of an earlier click.
    events->ClearLastResults();
    fw::Input::QueuePointer(fw::PointerEventKind::Press, centre.x, centre.y);
    // Press and release each get a frame of their own, so the game sees the pointer held down
    // before it is lifted.
    StepFrames(1);
    fw::Input::QueuePointer(fw::PointerEventKind::Release, centre.x, centre.y);
    StepFrames(1);
    JsonValue fields = JsonValue::Object();
    // This is the object the click reached, which may differ from the one named in the command,
    // for instance when another lies over it; null when there was no target.
    fields.Set("hit", HitPath(events->lastClickTarget().Get()));
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::Pointer(const DriverCommand& command) {
    // Anything other than Press or Move becomes a Release, so Dispatch must send only these three
    // kinds here.
    const auto kind = command.kind == Kind::Press  ? fw::PointerEventKind::Press
                      : command.kind == Kind::Move ? fw::PointerEventKind::Move
                                                   : fw::PointerEventKind::Release;
    fw::EventSystem* events = fw::EventSystem::current();
    // Only a press clears the old results, as only a press reports a hit. Without an event system
    // the pointer event is still queued and the hit is null.
    if (events && kind == fw::PointerEventKind::Press) events->ClearLastResults();
    fw::Input::QueuePointer(kind, static_cast<float>(command.x), static_cast<float>(command.y));
    StepFrames(1);
    JsonValue fields = JsonValue::Object();
    if (kind == fw::PointerEventKind::Press) {
        fields.Set("hit", HitPath(events ? events->lastPressHit().Get() : nullptr));
    }
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::Scene() {
    JsonValue fields = JsonValue::Object();
    fields.Set("scene", engine_.scenes().current());
    // The probe is tested before it is called, since calling an empty std::function throws.
    fields.Set("switching", SwitchingProbe() ? SwitchingProbe()() : engine_.scenes().pending());
    fields.Set("timeScale", JsonValue::Number(fw::Time::timeScale()));
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::WorldToScreen(double x, double y) {
    const fw::Camera* camera = fw::Camera::main();
    if (!camera) return DriverReply::Fail("there is no main camera");
    // The point is taken on the plane z = 0, as the command carries only x and y.
    const glm::vec3 screen =
        camera->WorldToScreenPoint(glm::vec3(static_cast<float>(x), static_cast<float>(y), 0.0f));
    JsonValue fields = JsonValue::Object();
    fields.Set("x", JsonValue::Number(screen.x));
    fields.Set("y", JsonValue::Number(screen.y));
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::Stored(const std::string& key) {
    const auto value = fw::KeyValueStore::Current().Get(key);
    JsonValue fields = JsonValue::Object();
    // A missing key is an ok answer with a null value, which keeps it distinct from a stored empty
    // string.
    fields.Set("value", value ? JsonValue(*value) : JsonValue());
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::Clock(const DriverCommand& command) {
    if (!clock_) return DriverReply::Fail("the device clock cannot be moved in this run");
    // Ticks set the clock to an absolute local time and take precedence; otherwise the clock moves
    // by the given seconds. The answer reads the clock back after the change.
    if (command.clockTicks) {
        clock_->SetLocalTicks(*command.clockTicks);
    } else {
        clock_->AdvanceSeconds(command.seconds);
    }
    JsonValue fields = JsonValue::Object();
    fields.Set("clock", IsoDateTime::FormatTicks(clock_->localTicks()));
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::Screenshot(const std::string& file) {
    fw::RenderSystem* render = fw::RenderSystem::Current();
    if (!render) return DriverReply::Fail("there is no renderer to take a screenshot with");
    if (!render->TakeScreenshot(file)) return DriverReply::Fail("could not write a screenshot to " + file);
    JsonValue fields = JsonValue::Object();
    fields.Set("file", file);
    return DriverReply::Ok(std::move(fields));
}

DriverReply Driver::Service(const DriverCommand& command) {
    const auto it = ServiceCommands().find(command.text);
    if (it == ServiceCommands().end())
        return DriverReply::Fail(command.text + " is not available in this build");
    // The handler's reply is passed on unchanged, so a service can fail with its own error.
    return it->second(command.args);
}

}  // namespace fletchwold
