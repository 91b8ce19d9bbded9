#!/usr/bin/env bash
# The title, the main menu and Exit on the smallest terminal that fits.
source "$(dirname "$0")/lib.sh"
menu_and_exit 80 24
