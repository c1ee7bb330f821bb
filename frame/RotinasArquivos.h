#pragma once
// The frame's routines on files and outside programs: opening or printing a
// file with the desktop's program, merging PDF files, and what is left here
// of loading, installing and registering libraries.
#include <string>
#include <vector>

namespace vorta {

// The desktop's program for the file, started with an argument list; false
// when the file does not exist or the program could not start, which the
// clerk is told with where the file is (a file of the run's temporary
// folder is copied into the spool folder first, as it goes with the run).
bool AbreArquivo(const std::string& Arquivo);
// The file printed as Shell::Print prints (the print command, else the
// spool folder); false when it does not exist. A print that fails raises.
bool ImprimeArquivo(const std::string& Arquivo);
// The file name of a path written with either separator ("C:\\docs\\nf.pdf"
// gives "nf.pdf").
std::string NomeSemPasta(const std::string& Caminho);
// A stored attachment opened with the desktop's program: its bytes written
// under its name (without any folder it was stored with) into the process's
// temporary folder. A name that is no plain file name is refused.
void AbreAnexo(const std::string& NomeArquivo, const std::vector<unsigned char>& Conteudo);

// Joins the pages of the files, in list order, into NomeSaida inside the
// process's private temporary folder; answers that full path.
std::string MesclaPDF(const std::vector<std::string>& Arquivos, const std::string& NomeSaida);

// Whether the library can be loaded.
bool DLLCarregavel(const std::string& Biblioteca);
// The PDF merge is linked into the program: nothing to install, so it
// answers success (and says so when asked to).
bool InstalaPDFSplitMerge(bool MostraMensagem);
// Libraries are not registered on this system: tells so (error dialog) and
// never raises.
void RegistraDLL(const std::string& Biblioteca, bool Registra, bool MostraMensagem);
// Runs the program with its arguments (no elevation exists here) and waits
// until it ends or the application closes; false when it could not start.
bool ExecutaComoAdministrador(const std::string& Programa,
                              const std::vector<std::string>& Parametros);

}  // namespace vorta
