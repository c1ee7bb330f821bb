// Printing and previewing the selected NF-e through the document manager;
// the notes it cannot print go to the console's conference report.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/nfse/NFSeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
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

std::string TNFeTransmissao::enderecoImpressao(TQuery& nota) {
  const std::string chave = nota.FieldByName("CHAVE_ACESSO")->AsString();
  if (!c_.abaNFSeAtiva()) return "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + CodificaURL(chave);
  // The manager finds an RPS by its number and series in the city it knows
  // the company by.
  auto& nfse = dynamic_cast<TNFSeTransmissao&>(c_.operacoes(TTipoDocumentoEdoc::NFSe));
  return "/ManagerAPIWeb/nfse/imprime?NomeCidade=" + CodificaURL(nfse.cidadeManager()) +
         "&NumRPS=" + CodificaURL(nota.FieldByName("NUMERO_DOCUMENTO")->AsString()) +
         "&SerieRPS=" + CodificaURL(nota.FieldByName("SERIE")->AsString()) +
         "&ChaveNota=" + CodificaURL(chave);
}

std::string TNFeTransmissao::baixarPDF(TQuery& nota) {
  // The file is named after the key's digits (an NFS-e after its number),
  // never after the manager's text.
  const std::string nome = SomenteNumeros(
      nota.FieldByName(c_.abaNFSeAtiva() ? "NUMERO_DOCUMENTO" : "CHAVE_ACESSO")->AsString());
  if (nome.empty()) throw Exception("Documento sem chave de acesso.");
  std::string endereco = c_.Manager.Get(
      enderecoImpressao(nota) + (c_.abaNFSeAtiva() ? "&url=1" : "&url=1&ModoImpressao=PDF"));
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
          arquivos.push_back(baixarPDF(selecao));
        } else {
          c_.Manager.validaException(
              c_.Manager.Get(enderecoImpressao(selecao) +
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
      const std::string documento = c_.abaNFSeAtiva() ? "NFS-e" : "NF-e";
      std::vector<std::string> arquivos;
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
        if (!imprimivel(selecao)) {
          InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
          continue;
        }
        c_.exibirLog("Realizando download da " + documento + " " + numero + " ...");
        try {
          arquivos.push_back(baixarPDF(selecao));
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception& e) {
          c_.exibirLog("Falha no download da " + documento + " " + numero + ": " + e.what(), clRed);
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

  // The notes the manager could not give go to the conference report: the
  // NFS-e page's own, without the NF-e heading.
  const bool nfse = c_.abaNFSeAtiva();
  TQuery& conferencia = nfse ? *c_.Q_DanfeConferenciaNFSe : *c_.Q_DanfeConferencia;
  TBandedReport& relatorio = nfse ? *c_.RelatorioNFSe : *c_.Relatorio;
  conferencia.Close();
  conferencia.Open();
  if (conferencia.IsEmpty()) return;
  TQuery& linha = nfse ? conferencia : selecao;
  const bool cancelada =
      linha.Active() && !linha.IsEmpty() && linha.FieldByName("SITUACAO")->AsString() == "C";
  const bool tarja = selecao.Active() && !selecao.IsEmpty() &&
                     ValorOuZero(selecao.FieldByName("NFE_TARJA_CANCELADA")->Value()) == 1;
  if (cancelada && !tarja)
    Recusa("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
  c_.habilitarBotoes(false);
  if (!nfse) {
    c_.ppLabel75->Caption = "Documento";
    c_.ppLabel76->Caption = cancelada ? " " : "para";
    c_.ppLabel77->Caption = cancelada ? "Cancelado" : "Conferência";
  }
  try {
    VisualizaRelatorio(relatorio);
  } catch (...) {
    c_.habilitarBotoes(true);
    throw;
  }
  c_.habilitarBotoes(true);
}

}  // namespace vorta
