#include "engine/storage/keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/late_library.h"
#include "engine/core/log.h"

namespace pelmora {
namespace {

// A keyring that is locked, or hung, must not freeze the game for longer than this, once.
constexpr std::chrono::seconds kPatience(1);

const SecretSchema kSchema{
    .name = "com.example.pelmora",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::map<std::string, std::string> known;
std::string openFolder;
bool isMemoryOnly = false;

// Without a session bus that already runs, the library would try to launch one.
bool HasSessionBus() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    return std::string_view(address).starts_with("unix:");
  }
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtimeFolder && std::filesystem::is_socket(std::filesystem::path(runtimeFolder) / "bus", error);
}

// Opened at the first secret, which no launch needs before its first picture.
struct SecretLibrary {
  LateLibrary library{"libsecret-1.so.0"};
  PELMORA_LATE_FUNCTION(library, secret_password_lookup_sync);
  PELMORA_LATE_FUNCTION(library, secret_password_store_sync);
  PELMORA_LATE_FUNCTION(library, secret_password_clear_sync);
  PELMORA_LATE_FUNCTION(library, secret_password_free);
};

// None where it cannot be opened; then secrets last for the run only.
const SecretLibrary* TheSecretLibrary() { return LateLibrary::OpenOnce<SecretLibrary>(); }

// Runs `request(folder, cancellable, error)` against the keyring and gives its text. Any failure ends the keyring's
// use for this run. The request has a thread of its own because connecting to a bus cannot always be cancelled.
template <class Request>
std::string Ask(Request request) {
  if (isMemoryOnly || openFolder.empty() || !HasSessionBus() || !TheSecretLibrary()) return {};
  const std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), g_object_unref);
  std::packaged_task task([request, cancellable, folder = openFolder]() -> std::optional<std::string> {
    GError* error = nullptr;
    std::string text = request(folder.c_str(), cancellable.get(), &error);
    if (!error) return text;
    g_error_free(error);
    return std::nullopt;
  });
  std::future<std::optional<std::string>> answer = task.get_future();
  std::thread(std::move(task)).detach();
  if (answer.wait_for(kPatience) == std::future_status::ready) {
    if (const std::optional<std::string> text = answer.get()) return *text;
  }
  g_cancellable_cancel(cancellable.get());
  Log::Debug("the keyring does not answer; secrets last for this run only");
  isMemoryOnly = true;
  return {};
}

}  // namespace

void Keyring::Open(const std::filesystem::path& dataFolder) {
  openFolder = std::filesystem::absolute(dataFolder).lexically_normal();
  known.clear();
}

void Keyring::UseMemoryOnly() {
  isMemoryOnly = true;
  known.clear();
}

std::string Keyring::Get(const std::string& name) {
  if (const auto found = known.find(name); found != known.end()) return found->second;
  return known[name] = Ask([name](const char* folder, GCancellable* cancellable, GError** error) {
           const SecretLibrary& library = *TheSecretLibrary();
           const std::unique_ptr<gchar, decltype(library.secret_password_free)> secret(
               library.secret_password_lookup_sync(&kSchema, cancellable, error, "folder", folder, "name", name.c_str(),
                                                   nullptr),
               library.secret_password_free);
           return std::string(secret ? secret.get() : "");
         });
}

void Keyring::Set(const std::string& name, const std::string& secret) {
  known[name] = secret;
  Ask([name, secret](const char* folder, GCancellable* cancellable, GError** error) {
    const SecretLibrary& library = *TheSecretLibrary();
    if (secret.empty()) {
      library.secret_password_clear_sync(&kSchema, cancellable, error, "folder", folder, "name", name.c_str(), nullptr);
    } else {
      library.secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Pelmora", secret.c_str(), cancellable,
                                         error, "folder", folder, "name", name.c_str(), nullptr);
    }
    return std::string();
  });
}

void Keyring::Delete(const std::string& name) { Set(name, {}); }

}  // namespace pelmora
