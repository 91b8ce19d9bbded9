#!/usr/bin/env bash
# The title, the main menu and Exit on a terminal with the PC's 25 rows.
source "$(dirname "$0")/lib.sh"
menu_and_exit 80 25
