/*
 * Hands files to the desktop's programs and answers the old requests about libraries. Attachments
 * take the same road as other files: AbreAnexo writes the bytes into the run's temporary folder
 * and ends in AbreArquivo, whose answer it drops. A missing file gives a silent false, while a
 * program that does not start is reported on screen.
 */
#include "frame/RotinasArquivos.h"

#include "platform/office/PdfMerge.h"
#include "platform/os/Exports.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

bool AbreArquivo(const std::string& Arquivo) {
  if (!FileExists(Arquivo)) return false;
  if (Shell::Open(Arquivo)) return true;
  // The run's temporary folder goes with the run: a file of it is kept in
  // the spool folder, so that the clerk finds it where he is told.
  const std::string temporaria = Folders::TempFolder();
  // Only a path that begins with the temporary folder is copied; the message then shows what
  // SpoolCopy answered instead of the original path.
  const std::string onde =
      Arquivo.compare(0, temporaria.size(), temporaria) == 0 ? SpoolCopy(Arquivo) : Arquivo;
  MessageDlg("Não foi possível abrir o arquivo: o programa " + Shell::OpenCommand(Arquivo)[0] +
                 " não foi encontrado.\rO arquivo está em " + onde,
             mtWarning, {mbOK});
  return false;
}

bool ImprimeArquivo(const std::string& Arquivo) {
  if (!FileExists(Arquivo)) return false;
  return Shell::Print(Arquivo);
}

std::string NomeSemPasta(const std::string& Caminho) {
  // The last separator of either kind wins; a path that ends in one gives an empty name.
  const auto barra = Caminho.find_last_of("/\\");
  return barra == std::string::npos ? Caminho : Caminho.substr(barra + 1);
}

void AbreAnexo(const std::string& NomeArquivo, const std::vector<unsigned char>& Conteudo) {
  const std::string caminho = PathInside(Folders::TempFolder(), NomeSemPasta(NomeArquivo), true);
  WriteFileBytes(caminho, Conteudo);
  AbreArquivo(caminho);
}

std::string MesclaPDF(const std::vector<std::string>& Arquivos, const std::string& NomeSaida) {
  // The name is joined with no separator, so the folder must already end in one.
  const std::string saida = Folders::TempFolder() + NomeSaida;
  MergePdf(Arquivos, saida);
  return saida;
}

bool DLLCarregavel(const std::string& Biblioteca) { return LibraryLoadable(Biblioteca); }

bool InstalaPDFSplitMerge(bool MostraMensagem) {
  if (MostraMensagem)
    MessageDlg("DLL PDFSplitMerge.DLL registrada com sucesso!", mtInformation, {mbOK});
  return true;
}

void RegistraDLL(const std::string& Biblioteca, bool, bool) {
  MessageDlg("Atenção não foi possível registrar a DLL " + Biblioteca +
                 "\rO registro de bibliotecas não existe neste sistema.",
             mtError, {mbOK});
}

bool ExecutaComoAdministrador(const std::string& Programa,
                              const std::vector<std::string>& Parametros) {
  ArgumentVector argv{Programa};
  argv.insert(argv.end(), Parametros.begin(), Parametros.end());
  // While the program runs, this callback keeps the windows responding; its false, once the
  // application terminates, ends the wait.
  return Shell::RunAndWait(argv, [] {
    Application().ProcessMessages();
    return !Application().Terminated();
  });
}

}  // namespace vorta
