/*
 * Reads processor time from the C clock and resident memory from Linux's /proc.
 */
#include "bench/meters.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace tarvelon::bench {

double ProcessorMilliseconds() {
    return static_cast<double>(std::clock()) * std::milli::den / CLOCKS_PER_SEC;
}

double ResidentMegabytes(const std::string& process) {
    double mappedPages = 0;
    double residentPages = 0;
    // A process that has ended but is not yet reaped shows 0 pages, so 0 is a failure too.
    if (!(std::ifstream("/proc/" + process + "/statm") >> mappedPages >> residentPages) || residentPages == 0) {
        throw std::runtime_error("Cannot read the memory of the process " + process + ".");
    }
    // For example, 25,600 pages of 4,096 bytes are 100 MB.
    return residentPages * getpagesize() / (1 << 20);
}

}  // namespace tarvelon::bench
