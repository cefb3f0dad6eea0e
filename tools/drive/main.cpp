/*
 * Passes the arguments to the driver and returns its result.
 */
#include "drive/Driver.h"

int main(int argc, char** argv) {
    return quarn::drive::Main(argc, argv);
}
