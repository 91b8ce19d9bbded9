#pragma once
#include <filesystem>

#include "configuration/configuration.h"
#include "editor/text_editor.h"
#include "field_steps.h"
#include "finishing_sequence.h"
#include "function_keys.h"
#include "keyboard_run.h"
#include "main_menu.h"
#include "message/text_window.h"
#include "message/time_of_receipt.h"
#include "numbered/numbered_texts.h"
#include "print/pdf_printer_port.h"
#include "print/print_menu.h"
#include "print/printer_channel.h"
#include "print/printer_definition.h"
#include "program.h"
#include "record/marsgram.h"
#include "review_loop.h"
#include "saved/saved_marsgrams.h"
#include "saved/station_log.h"
#include "saved/station_log_screen.h"
#include "screen/shared_state.h"
#include "screen/ui.h"
#include "setup/setup.h"
#include "start_up.h"
#include "traffic/file_run.h"

namespace brevane {

// Everything one run of the program owns, in the order it is built.
struct Program::Parts {
    Parts(Platform platform, std::filesystem::path dataDirectory);

    Platform platform;
    std::filesystem::path dataDirectory;
    SharedState state;
    Configuration config;
    Marsgram marsgram;
    Ui ui;
    PrinterDefinition printerDefinition;
    PrinterDefinitionFile printerDefinitionFile;
    // Between the channel and the platform's printer: draws the pages for
    // a printer that takes PDF.
    PdfPrinterPort printerPort;
    PrinterChannel printerChannel;
    StationLog stationLog;
    SavedMarsgrams saved;
    PrintMenu printMenu;
    TimeOfReceipt timeOfReceipt;
    TextWindow textWindow;
    TextEditor editor;
    NumberedTexts numberedTexts;
    FunctionKeys functionKeys;
    FieldSteps fieldSteps;
    FinishingSequence finishing;
    // The one review loop: the traffic run and the recall enter it here.
    ReviewLoop reviewLoop;
    KeyboardRun keyboardRun;
    StartUp startUp;
    FileRun fileRun;
    Setup setup;
    StationLogScreen stationLogScreen;
    MainMenu mainMenu;
};

} // namespace brevane
