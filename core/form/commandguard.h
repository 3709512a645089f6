#pragma once

#include "fieldnames.h"
#include "fieldstore.h"
#include "messages.h"

// Runs a command so that nothing escapes it into Qt's event loop, where an
// exception is undefined behaviour: a failure that no step absorbs (memory
// running out) ends the command there, with the error text in the schedule
// view.
template <typename Command>
void RunGuarded(FieldStore& form, Command&& command) noexcept
{
    try {
        command();
    } catch (...) {
        try {
            form.setText(Field::hensaihyo, Message::ErrorLine);
        } catch (...) {
            // Nothing more can be shown; the window stays as it was.
        }
    }
}
