// Printing and previewing the selected NF-e through the document manager;
// the notes it cannot print go to the console's conference report.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/U_Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"

namespace vorta {

namespace {

std::string Junta(const std::vector<std::string>& itens, const std::string& separador) {
  std::string r;
  for (const std::string& i : itens) r += (r.empty() ? "" : separador) + i;
  return r;
}

std::string NomeMesclado() { return "Danfe" + FormatDateTime("ddmmyyyyhhmmss", Now()) + ".pdf"; }

}  // namespace

bool TNFeTransmissao::imprimivel(TQuery& selecao) {
  return selecao.FieldByName("SITUACAO")->AsString() == "A" ||
         ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) != 1;
}

std::string TNFeTransmissao::baixarPDF(const std::string& chave) {
  // The file is named after the key's digits, never after the manager's text.
  const std::string nome = SomenteNumeros(chave);
  if (nome.empty()) throw Exception("Documento sem chave de acesso.");
  std::string endereco = c_.Manager.Get(
      "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + CodificaURL(chave) + "&url=1&ModoImpressao=PDF");
  c_.Manager.validaException(endereco);
  const std::string arquivo = PathInside(Folders::TempFolder(), nome + ".pdf", true);
  c_.Manager.Baixa(Trim(endereco), arquivo);
  return arquivo;
}

void TNFeTransmissao::Imprimir() {
  LimpaClausulaIn(5);
  c_.habilitarBotoes(false);
  std::vector<std::string> naoImpressos, falhas;
  bool impresso = false;
  try {
    TQuery& selecao = *c_.selecionarNFe();
    if (selecao.IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      c_.habilitarBotoes(true);
      return;
    }
    c_.configurarUnidadeTributada();
    selecao.First();
    const bool pdf = ValorOuZero(selecao.FieldByName("IMPRIME_DOCUMENTO_PDF")->Value()) != 0;
    std::vector<std::string> arquivos;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
      const std::string chave = selecao.FieldByName("CHAVE_ACESSO")->AsString();
      const bool cancelada = selecao.FieldByName("SITUACAO")->AsString() == "C";
      const bool tarja = ValorOuZero(selecao.FieldByName("NFE_TARJA_CANCELADA")->Value()) == 1;
      if (!imprimivel(selecao)) {
        if (pdf) {
          InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
        } else if (cancelada && tarja) {
          InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
          impresso = true;
        } else {
          naoImpressos.push_back(numero);
        }
        continue;
      }
      // Each document's own outcome: a failure is named, never counted as printed.
      try {
        if (pdf) {
          arquivos.push_back(baixarPDF(chave));
        } else {
          c_.Manager.validaException(
              c_.Manager.Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + CodificaURL(chave) +
                             "&Impressora=" + CodificaURL(c_.impressoraEdocSelecionada()) +
                             "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0"));
          impresso = true;
        }
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        falhas.push_back(numero);
        c_.exibirLog("Falha ao imprimir o documento " + numero + ": " + e.what(), clRed);
      }
    }
    if (!arquivos.empty()) {
      AbreArquivo(MesclaPDF(arquivos, NomeMesclado()));
      impresso = true;
    }

    if (!naoImpressos.empty()) {
      std::string texto = "Os Documentos " + Junta(naoImpressos, ", ") +
                          " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                          "Denegados!";
      if (impresso) texto += "\rOS outros Documentos Selecionados foram impressos!";
      MessageDlg(texto, mtWarning, {mbOK});
    } else if (impresso && falhas.empty()) {
      MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK});
    }
    if (!falhas.empty())
      MessageDlg("Não foi possível imprimir o(s) Documento(s) " + Junta(falhas, ", ") +
                     ". Verifique a mensagem em vermelho no campo Progresso!",
                 mtWarning, {mbOK});

    selecao.Last();
    if (selecao.FieldByName("SITUACAO")->AsString() == "C" &&
        ValorOuZero(selecao.FieldByName("NFE_TARJA_CANCELADA")->Value()) == 1) {
      c_.Q_DanfeConferencia->Close();
      c_.Q_DanfeConferencia->Open();
      if (!c_.Q_DanfeConferencia->IsEmpty()) {
        c_.ppLabel75->Caption = "Documento";
        c_.ppLabel76->Caption = " ";
        c_.ppLabel77->Caption = "Cancelado";
        c_.Relatorio->DeviceType = "Printer";
        c_.Relatorio->ShowPrintDialog = true;
        c_.Relatorio->Print();
      }
    }
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
  c_.habilitarBotoes(true);
}

void TNFeTransmissao::Preview() {
  LimpaClausulaIn(5);
  c_.habilitarBotoes(false);
  TQuery& selecao = *c_.Q_NFeSelecionada;
  try {
    c_.selecionarNFe();
    if (selecao.IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    } else {
      c_.configurarUnidadeTributada();
      c_.exibirLog("Buscando documentos eletrônicos...");
      std::vector<std::string> arquivos;
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
        if (!imprimivel(selecao)) {
          InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
          continue;
        }
        c_.exibirLog("Realizando download da NF-e " + numero + " ...");
        try {
          arquivos.push_back(baixarPDF(selecao.FieldByName("CHAVE_ACESSO")->AsString()));
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception& e) {
          c_.exibirLog("Falha no download da NF-e " + numero + ": " + e.what(), clRed);
        }
        Application().ProcessMessages();
      }
      if (!arquivos.empty()) {
        c_.exibirLog("Donwload realizado com sucesso, abrindo arquivo ...");
        AbreArquivo(MesclaPDF(arquivos, NomeMesclado()));
      }
    }
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
  c_.habilitarBotoes(true);

  c_.Q_DanfeConferencia->Close();
  c_.Q_DanfeConferencia->Open();
  if (c_.Q_DanfeConferencia->IsEmpty()) return;
  const bool cancelada =
      selecao.Active() && !selecao.IsEmpty() && selecao.FieldByName("SITUACAO")->AsString() == "C";
  const bool tarja = selecao.Active() && !selecao.IsEmpty() &&
                     ValorOuZero(selecao.FieldByName("NFE_TARJA_CANCELADA")->Value()) == 1;
  if (cancelada && !tarja)
    Recusa("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
  c_.habilitarBotoes(false);
  c_.ppLabel75->Caption = "Documento";
  c_.ppLabel76->Caption = cancelada ? " " : "para";
  c_.ppLabel77->Caption = cancelada ? "Cancelado" : "Conferência";
  try {
    c_.Relatorio->DeviceType = "Preview";
    Owned<TF_Preview> preview = Create<TF_Preview>();
    F_Preview = preview.get();
    preview->Execute(c_.Relatorio.get());
  } catch (...) {
    c_.habilitarBotoes(true);
    throw;
  }
  c_.habilitarBotoes(true);
}

}  // namespace vorta
