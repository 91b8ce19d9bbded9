// The print system's client, through libcups. Written against the C
// library only, so that loading it brings no C++ library of its own.
#include "cups_client.h"

#include <cups/cups.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Owns its three handles until closeQueue. The formats are copied in when the queue opens, so
// handing them out later asks nothing of the printer.
struct BrevaneCupsQueue {
    cups_dest_t* dest;
    http_t* http;
    cups_dinfo_t* info;
    char formats[2048];
};

namespace {

// One text for each thread, overwritten by the next failure and not cleared by a success, so it
// means something only right after a call that failed.
thread_local char fault[512];

// Returns 0 so that a caller can set the fault and report failure in one statement. A null or
// empty detail drops the colon as well, and a text too long for the buffer is cut.
int failWith(const char* what, const char* detail) {
    snprintf(fault, sizeof fault, "%s%s%s", what, detail != nullptr && *detail ? ": " : "",
             detail != nullptr ? detail : "");
    return 0;
}

int failWithCups(const char* what) {
    return failWith(what, cupsLastErrorString());
}

constexpr int ConnectMilliseconds = 15000;

// A connection of the queue's own to the print system, which holds the
// queue (rather than to the printer behind it, which the print system
// speaks to itself).
http_t* connectToScheduler() {
    // The connection may use any address family. With no cancel flag passed, the time limit alone
    // bounds the wait for a server that stays silent.
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        ConnectMilliseconds, nullptr);
}

const char* lastFault() {
    return fault;
}

// The values of a keyword or text attribute, separated by commas.
void joinValues(ipp_attribute_t* attribute, char* out, size_t size) {
    // Ended first, so a missing attribute leaves an empty text.
    out[0] = '\0';
    const int count = attribute != nullptr ? ippGetCount(attribute) : 0;
    size_t used = 0;
    for (int i = 0; i < count; ++i) {
        const char* value = ippGetString(attribute, i, nullptr);
        if (value == nullptr) continue;
        // snprintf returns the length it wanted, not what it wrote. With size 8 and "none" in
        // place, ",media" wants 6 where 4 are left: the text ends as "none,me" and the loop stops,
        // so size - used never wraps round.
        const int n = snprintf(out + used, size - used, "%s%s", used > 0 ? "," : "", value);
        if (n < 0 || static_cast<size_t>(n) >= size - used) break;
        used += static_cast<size_t>(n);
    }
}

// The print system answered, but has no such destination.
BrevaneCupsQueue* noDestination(const char* name) {
    // An empty name asked for the default printer, so there is no name to put in the message.
    if (*name == '\0')
        failWith("The print system has no default printer", nullptr);
    else
        snprintf(fault, sizeof fault, "The print system has no printer %s", name);
    return nullptr;
}

// Takes a null or half-built queue, which openQueue relies on when the destination's details
// cannot be had.
void closeQueue(BrevaneCupsQueue* queue) {
    if (queue == nullptr) return;
    if (queue->info != nullptr) cupsFreeDestInfo(queue->info);
    if (queue->http != nullptr) httpClose(queue->http);
    if (queue->dest != nullptr) cupsFreeDests(1, queue->dest);
    free(queue);
}

// An empty name opens the default printer. Returns null with the fault set on failure; otherwise
// the caller must hand the queue to closeQueue.
BrevaneCupsQueue* openQueue(const char* name) {
    // The print system is found anew for every job, as CUPS_SERVER and
    // the client's configuration say now.
    cupsSetServer(nullptr);
    http_t* http = connectToScheduler();
    if (http == nullptr) {
        failWithCups("The print system does not answer");
        return nullptr;
    }
    cups_dest_t* dest = cupsGetNamedDest(http, *name ? name : nullptr, nullptr);
    if (dest == nullptr) {
        httpClose(http);
        return noDestination(name);
    }
    // Zeroed memory gives closeQueue null handles to test. Until the two assignments below, http
    // and dest belong to this function and are released by hand; afterwards closeQueue releases
    // them.
    auto* queue = static_cast<BrevaneCupsQueue*>(calloc(1, sizeof(BrevaneCupsQueue)));
    if (queue == nullptr) {
        httpClose(http);
        cupsFreeDests(1, dest);
        failWith("Out of memory", nullptr);
        return nullptr;
    }
    queue->dest = dest;
    queue->http = http;
    queue->info = cupsCopyDestInfo(queue->http, dest);
    if (queue->info == nullptr) {
        // The fault is taken before closeQueue, whose own library calls could change the last
        // error.
        failWithCups("The printer does not say what it takes");
        closeQueue(queue);
        return nullptr;
    }
    joinValues(cupsFindDestSupported(queue->http, dest, queue->info, "document-format"),
               queue->formats, sizeof queue->formats);
    return queue;
}

// The name belongs to the destination, so the pointer is good only until closeQueue.
const char* queueName(const BrevaneCupsQueue* queue) {
    return queue->dest->name;
}

const char* formats(const BrevaneCupsQueue* queue) {
    return queue->formats;
}

// Read from the options that came with the destination, without a request. Gives an empty text
// instead of null, so callers need no check.
const char* makeAndModelOf(const cups_dest_t* dest) {
    const char* model = cupsGetOption("printer-make-and-model", dest->num_options, dest->options);
    return model != nullptr ? model : "";
}

const char* makeAndModel(const BrevaneCupsQueue* queue) {
    return makeAndModelOf(queue->dest);
}

// Creates the job and opens its one document. Returns the job's number, or 0 on failure; after a
// success the bytes go through writeDocument and finishDocument closes the document.
int startJob(BrevaneCupsQueue* queue, const char* title, const char* format, const char* media) {
    cups_option_t* options = nullptr;
    int count = 0;
    // cupsAddOption may move the array and returns the new count, so both must be carried from
    // call to call and freed together.
    count = cupsAddOption(CUPS_MEDIA, media, count, &options);
    // Asks for the page at its own size, not fitted to the paper.
    count = cupsAddOption("print-scaling", "none", count, &options);
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(queue->http, queue->dest, queue->info, &job, title, count, options);
    // The IPP successes are the statuses up to this one, which includes jobs accepted with
    // substituted or conflicting options. A job number of 0 must count as failure, since 0 is what
    // this function returns for one.
    if (created > IPP_STATUS_OK_CONFLICTING || job <= 0) {
        cupsFreeOptions(count, options);
        return failWithCups("The print system refused the job");
    }
    const http_status_t started = cupsStartDestDocument(queue->http, queue->dest, queue->info, job,
                                                        title, format, 0, nullptr, 1);
    cupsFreeOptions(count, options);
    // HTTP "continue" means that the server is ready for the document's bytes. By now the job
    // exists, so it is cancelled instead of being left without a document.
    if (started != HTTP_STATUS_CONTINUE) {
        cupsCancelDestJob(queue->http, queue->dest, job);
        return failWithCups("The print system refused the document");
    }
    return job;
}

// May be called repeatedly between startJob and finishDocument, each call sending the next stretch
// of the same document.
int writeDocument(BrevaneCupsQueue* queue, const char* bytes, size_t size) {
    if (cupsWriteRequestData(queue->http, bytes, size) != HTTP_STATUS_CONTINUE)
        return failWithCups("The print system did not take the document");
    return 1;
}

// The server's verdict on the whole document is read here, so a job can still fail after every
// write succeeded.
int finishDocument(BrevaneCupsQueue* queue) {
    if (cupsFinishDestDocument(queue->http, queue->dest, queue->info) > IPP_STATUS_OK_CONFLICTING)
        return failWithCups("The print system did not take the document");
    return 1;
}

// Sends one query over the queue's connection. The caller must ippDelete the answer; null stands
// for both no answer and an error answer. A job of 0 leaves the job number out, as a question
// about the printer needs.
ipp_t* askPrinter(BrevaneCupsQueue* queue, ipp_op_t operation, int job,
                  const char* const* attributes, int count) {
    ipp_t* request = ippNewRequest(operation);
    const char* uri =
        cupsGetOption("printer-uri-supported", queue->dest->num_options, queue->dest->options);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    if (job > 0) ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count,
                  nullptr, attributes);
    // cupsDoRequest frees the request itself, so it must not be deleted here.
    ipp_t* response = cupsDoRequest(queue->http, request, "/");
    if (response != nullptr && cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

// Any value type is accepted, as a text may come with or without a language. A missing attribute
// gives an empty text.
void copyText(ipp_t* response, const char* name, char* out, size_t size) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    const char* text = attribute != nullptr ? ippGetString(attribute, 0, nullptr) : nullptr;
    snprintf(out, size, "%s", text != nullptr ? text : "");
}

// 0 stands for a state that was not given; IPP's own job and printer states start at 3.
int stateOf(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ENUM);
    return attribute != nullptr ? ippGetInteger(attribute, 0) : 0;
}

// Asks twice, first about the job and then about the printer, so the two halves are from slightly
// different moments. If the second question fails, the job's half is already filled in, but the
// result is 0.
int jobStatus(BrevaneCupsQueue* queue, int job, BrevaneCupsJobStatus* status) {
    memset(status, 0, sizeof *status);
    static const char* const jobAttributes[] = {"job-state", "job-state-reasons",
                                                "job-state-message"};
    ipp_t* jobAnswer = askPrinter(queue, IPP_OP_GET_JOB_ATTRIBUTES, job, jobAttributes, 3);
    if (jobAnswer == nullptr) return failWithCups("The print system stopped answering");
    status->jobState = stateOf(jobAnswer, "job-state");
    joinValues(ippFindAttribute(jobAnswer, "job-state-reasons", IPP_TAG_KEYWORD),
               status->jobReasons, sizeof status->jobReasons);
    copyText(jobAnswer, "job-state-message", status->jobMessage, sizeof status->jobMessage);
    // The texts found in the answer belong to it, so they are copied into the status before this.
    ippDelete(jobAnswer);
    static const char* const printerAttributes[] = {"printer-state", "printer-state-reasons",
                                                    "printer-state-message"};
    ipp_t* printer = askPrinter(queue, IPP_OP_GET_PRINTER_ATTRIBUTES, 0, printerAttributes, 3);
    if (printer == nullptr) return failWithCups("The print system stopped answering");
    status->printerState = stateOf(printer, "printer-state");
    joinValues(ippFindAttribute(printer, "printer-state-reasons", IPP_TAG_KEYWORD),
               status->printerReasons, sizeof status->printerReasons);
    copyText(printer, "printer-state-message", status->printerMessage,
             sizeof status->printerMessage);
    ippDelete(printer);
    return 1;
}

int cancelJob(BrevaneCupsQueue* queue, int job) {
    if (cupsCancelDestJob(queue->http, queue->dest, job) > IPP_STATUS_OK_CONFLICTING)
        return failWithCups("The print system did not cancel the job");
    return 1;
}

// The formats and default paper of one destination, asked of its printer.
void describe(http_t* http, cups_dest_t* dest, BrevaneCupsListCallback callback, void* context) {
    // Both start empty, so a printer that cannot be asked is still listed, just without formats
    // and paper.
    char formats[2048] = "";
    char media[128] = "";
    cups_dinfo_t* info = http != nullptr ? cupsCopyDestInfo(http, dest) : nullptr;
    if (info != nullptr) {
        joinValues(cupsFindDestSupported(http, dest, info, "document-format"), formats,
                   sizeof formats);
        cups_size_t size;
        if (cupsGetDestMediaDefault(http, dest, info, 0, &size))
            snprintf(media, sizeof media, "%s", size.media);
        cupsFreeDestInfo(info);
    }
    // Destination options are texts, so the state comes as digits: "3" becomes 3, and a missing
    // one 0.
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* message = cupsGetOption("printer-state-message", dest->num_options, dest->options);
    // Every text here points into the destination or this function's buffers, so the callback must
    // copy what it wants to keep.
    const BrevaneCupsDestination described = {dest->name,
                                              dest->is_default,
                                              state != nullptr ? atoi(state) : 0,
                                              message != nullptr ? message : "",
                                              formats,
                                              makeAndModelOf(dest),
                                              media};
    callback(context, &described);
}

// Calls back once for each destination listed, before returning. With none, the callback is not
// called and the result is still 1; 0 means that no connection was made.
int listDestinations(BrevaneCupsListCallback callback, void* context) {
    cupsSetServer(nullptr);
    http_t* http = connectToScheduler();
    if (http == nullptr) return failWithCups("The print system does not answer");
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    // An instance is a named set of options saved for a printer, not another printer, so only the
    // plain entries are described.
    for (int i = 0; i < count; ++i)
        if (dests[i].instance == nullptr) describe(http, &dests[i], callback, context);
    httpClose(http);
    cupsFreeDests(count, dests);
    return 1;
}

// Filled by position: the order must match the members of the struct. The first entry is the
// interface number, not a function.
constexpr BrevaneCupsFunctions Functions = {
    BrevaneCupsInterface, lastFault, openQueue,     closeQueue,     queueName, formats,
    makeAndModel,         startJob,  writeDocument, finishDocument, jobStatus, cancelJob,
    listDestinations};

} // namespace

// C linkage keeps the symbol's name plain, so it can be looked up after loading. The table is
// static and stays valid while the library is loaded.
extern "C" const BrevaneCupsFunctions* brevane_cups_functions(void) {
    return &Functions;
}
