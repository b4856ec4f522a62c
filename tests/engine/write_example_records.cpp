// Writes the records of the docs' examples into the folder given
// (docs/examples), by the program named: write_example_records DIR "radix 1.4.0".

#include "example_records.h"

#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: write_example_records DIR PROGRAM\n";
        return 2;
    }
    for (const examplerecords::TExampleRecord& example : examplerecords::ExampleRecords(argv[2])) {
        std::ofstream file(std::string(argv[1]) + "/" + example.FileName, std::ios::binary);
        file << example.Text;
        if (!file.flush()) {
            std::cerr << "not written: " << example.FileName << '\n';
            return 1;
        }
    }
    return 0;
}
