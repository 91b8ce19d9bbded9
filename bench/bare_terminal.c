/* The reference for the terminal benchmarks: the least a curses program
 * does to show a screen. It takes the terminal over, paints a box with a
 * title, shows a count of the keys typed until Enter and gives the
 * terminal back. */
#include <curses.h>
#include <locale.h>

int main(void) {
    setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    box(stdscr, 0, 0);
    mvaddstr(0, 2, "[ Bare ]");
    refresh();
    int typed = 0;
    for (int key = getch(); key != '\r' && key != '\n' && key != ERR; key = getch()) {
        mvprintw(2, 2, "keys %d", ++typed);
        refresh();
    }
    endwin();
    return 0;
}
