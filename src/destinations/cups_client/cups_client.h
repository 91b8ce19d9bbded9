#pragma once
#include <stddef.h>

// The print system's client is a module of its own, which the program
// loads when its first job for the print system starts: libcups and all it
// brings (TLS, Kerberos, service discovery) are then mapped only into a
// program that prints there. Only plain C types cross between the two, so
// they need not share a C++ library.
extern "C" {

// Raised whenever a function below changes how it is called.
enum { BrevaneCupsInterface = 1 };

struct BrevaneCupsQueue;

// What the print system says of a job and of the printer it waits for,
// with the values and keywords of IPP. A state is 0 when not known.
struct BrevaneCupsJobStatus {
    int jobState;         // 3 pending, 4 held, 5 processing, 6 stopped, 7 cancelled,
                          // 8 aborted, 9 completed
    int printerState;     // 3 idle, 4 processing, 5 stopped
    char jobReasons[256]; // job-state-reasons, separated by commas
    char jobMessage[256]; // job-state-message
    char printerReasons[256];
    char printerMessage[256];
};

// One destination of the print system, for the station's list.
struct BrevaneCupsDestination {
    const char* name;
    int isDefault;
    int printerState;
    const char* printerMessage;
    const char* formats;      // document-format-supported, separated by commas
    const char* makeAndModel; // printer-make-and-model
    const char* mediaDefault; // a PWG name such as "iso_a4_210x297mm"; "" when none
};

typedef void (*BrevaneCupsListCallback)(void* context, const struct BrevaneCupsDestination* d);

// Every function that can fail returns 0 then (or a null queue), and
// lastFault() says why in one line.
struct BrevaneCupsFunctions {
    int interface;
    const char* (*lastFault)(void);
    // The queue of that name, or the default one for "".
    struct BrevaneCupsQueue* (*openQueue)(const char* name);
    void (*closeQueue)(struct BrevaneCupsQueue* queue);
    // The queue's name as the print system has it, the document formats
    // it takes, separated by commas, and its printer-make-and-model.
    const char* (*queueName)(const struct BrevaneCupsQueue* queue);
    const char* (*formats)(const struct BrevaneCupsQueue* queue);
    const char* (*makeAndModel)(const struct BrevaneCupsQueue* queue);
    // A job of one document, in the format, on the medium (a PWG name) at
    // its real size; its id.
    int (*startJob)(struct BrevaneCupsQueue* queue, const char* title, const char* format,
                    const char* media);
    int (*writeDocument)(struct BrevaneCupsQueue* queue, const char* bytes, size_t size);
    int (*finishDocument)(struct BrevaneCupsQueue* queue);
    int (*jobStatus)(struct BrevaneCupsQueue* queue, int job, struct BrevaneCupsJobStatus* status);
    int (*cancelJob)(struct BrevaneCupsQueue* queue, int job);
    // Calls back once for every destination; 0 when the print system
    // cannot be asked.
    int (*listDestinations)(BrevaneCupsListCallback callback, void* context);
};

const struct BrevaneCupsFunctions* brevane_cups_functions(void);
}
