// Loaded into the emulated printer (ippeveprinter) in place of the
// service discovery library, which needs the machine's own discovery
// daemon and would announce the printer on the network. The test's print
// system is told the printer's address instead, so announcing it is
// needless: every call succeeds and does nothing.
extern "C" {
namespace {
int handle;
}
void* avahi_threaded_poll_new() {
    return &handle;
}
void* avahi_threaded_poll_get(void* /*poll*/) {
    return &handle;
}
int avahi_threaded_poll_start(void* /*poll*/) {
    return 0;
}
void avahi_threaded_poll_lock(void* /*poll*/) {}
void avahi_threaded_poll_unlock(void* /*poll*/) {}
void* avahi_client_new(const void* /*poll*/, int /*flags*/, void* /*callback*/, void* /*data*/,
                       int* error) {
    if (error != nullptr) *error = 0;
    return &handle;
}
int avahi_client_errno(void* /*client*/) {
    return 0;
}
const char* avahi_client_get_host_name_fqdn(void* /*client*/) {
    return "localhost";
}
void* avahi_entry_group_new(void* /*client*/, void* /*callback*/, void* /*data*/) {
    return &handle;
}
int avahi_entry_group_free(void* /*group*/) {
    return 0;
}
int avahi_entry_group_commit(void* /*group*/) {
    return 0;
}
int avahi_entry_group_add_service_strlst(void* /*group*/, ...) {
    return 0;
}
int avahi_entry_group_add_service_subtype(void* /*group*/, ...) {
    return 0;
}
void* avahi_string_list_add_printf(void* /*list*/, const char* /*format*/, ...) {
    return &handle;
}
void avahi_string_list_free(void* /*list*/) {}
}
