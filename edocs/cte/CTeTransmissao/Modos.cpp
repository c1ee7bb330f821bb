// The CT-e service's status and emission mode on the console's mode box.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "frame/RotinasCodificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

void TCTeTransmissao::Status() { consultarStatusCTe(); }

void TCTeTransmissao::AlterarModo() {
  TFormaEmissao forma;
  formaEmissaoCTe(forma);
  alterarModoCTe(forma.descricao);
}

// The order of the items is a contract: formaEmissaoCTe, interpretarStatusCTe and retornaModoCTe
// work by index, 0 Normal, 1 FS-DA, 2 SVC-RS, 3 SVC-SP. The old index is read before Clear and
// restored when it fits; -1 becomes 0. Whether FS-DA is allowed depends on the company of the
// list's current row, so the list has to be open first.
void TCTeTransmissao::carregarModosCTe() {
  const int atual = c_.comboModo->ItemIndex();
  c_.comboModo->Items.Clear();
  for (const char* modo : {"Normal", "FS-DA", "SVC-RS", "SVC-SP"}) c_.comboModo->Items.Add(modo);
  c_.comboModo->SetItemIndex(atual >= 0 && atual < 4 ? atual : 0);
  TQuery* lista = listaAtiva();
  if (lista->Active() && !lista->IsEmpty() &&
      !c_.permiteContingenciaFSDA(lista->FieldByName("CODIGO_EMPRESA")->Value()))
    c_.desabilitarItemModo(1, true);
  c_.lembrarModoAtual();
}

// A box with nothing selected (-1) falls to the default and counts as Normal, code 1. The reason
// is filled in whatever the mode, so callers test the code before using it.
void TCTeTransmissao::formaEmissaoCTe(TFormaEmissao& forma) {
  forma.MotivoContingencia = c_.motivoContingenciaAtual();
  switch (c_.comboModo->ItemIndex()) {
    case 1:
      forma.codigo = 5;
      forma.descricao = "FS-DA";
      break;
    case 2:
      forma.codigo = 7;
      forma.descricao = "SVC-RS";
      break;
    case 3:
      forma.codigo = 8;
      forma.descricao = "SVC-SP";
      break;
    default:
      forma.codigo = 1;
      forma.descricao = "Normal";
  }
}

void TCTeTransmissao::consultarStatusCTe() {
  ConsultaStatusServico(c_, "cte", [this](const std::string& r) { interpretarStatusCTe(r); });
}

void TCTeTransmissao::interpretarStatusCTe(const std::string& resposta) {
  // Line breaks become spaces first, so that the labels cut below come out on one line.
  const std::string texto = StringReplace(resposta, "\r\n", " ", true, false);
  c_.lblAmbiente->Caption = LimpaStatus(TextoDoStatus(texto, "AMBIENTE=", "MODOATUAL"));
  const std::string depois = TextoDoStatus(texto, "MODOATUAL=", "");
  const std::string inicio = UpperCase(Copy(depois, 1, 10));
  struct Modo {
    const char* busca;
    int tamanho;
    const char* palavra;
    int item;
  };
  // Looks for a mode in the first ten characters, in upper case, and the first hit ends the
  // search. The box moves just when the text right after MODOATUAL= also matches letter for
  // letter: "SVCRS" selects item 2, while "svcrs" is found but moves nothing.
  for (Modo m : {Modo{"NORMAL", 6, "Normal", 0}, Modo{"FSDA", 4, "FSDA", 1},
                 Modo{"SVCRS", 5, "SVCRS", 2}, Modo{"SVCSP", 5, "SVCSP", 3}}) {
    if (Pos(m.busca, inicio) == 0) continue;
    if (Trim(Copy(depois, 1, m.tamanho)) == m.palavra) c_.comboModo->SetItemIndex(m.item);
    break;
  }
  c_.lembrarModoAtual();
  c_.GroupMotivoContingencia->SetVisible(c_.comboModo->ItemIndex() == 1);
  c_.lblScan->Caption = LimpaStatus(TextoDoStatus(texto, "SCAN=", "NORMAL=", 4));
  c_.lblSefaz->Caption = LimpaStatus(TextoDoStatus(texto, "NORMAL=", "[Estatística]", 4));
}

// FSDA alone counts as contingency; a manager in an SVC mode also gives "NORMAL", and then the
// screen is left alone. For FSDA it also sets the environment label, the mode box and the reason
// group.
std::string TCTeTransmissao::retornaModoCTe() {
  std::string resposta = c_.Manager.Get("/ManagerAPIWeb/cte/modo?getconfig");
  c_.Manager.validaException(resposta);
  if (Pos("MODOOPERACAO=FSDA", UpperCase(resposta)) == 0) return "NORMAL";
  std::string ambiente =
      StringReplace(StringReplace(TextoDoStatus(resposta, "AMBIENTE=", ""), "|", " ", true, false),
                    "#$", " ", true, false);
  c_.lblAmbiente->Caption = Copy(ambiente, 1, 1) == "2" ? "Homologação" : "Produção";
  c_.comboModo->SetItemIndex(1);
  c_.lembrarModoAtual();
  c_.GroupMotivoContingencia->SetVisible(true);
  return "CONTINGENCIA";
}

void TCTeTransmissao::alterarModoCTe(const std::string& descricao) {
  try {
    c_.limparLog();
    c_.exibirLog("Solicitando alteração de modo ...");
    // The hyphen is dropped for the request: "SVC-RS" is sent as "SVCRS", the spelling
    // interpretarStatusCTe also expects back.
    const std::string modo = Trim(StringReplace(descricao, "-", "", true, false));
    std::string resposta = c_.Manager.Get("/ManagerAPIWeb/cte/modo?Modo=" + CodificaURL(modo));
    c_.exibirLog("recuperando retorno ...");
    c_.Manager.validaException(resposta);
    c_.exibirLog(c_.Manager.textoModo(resposta));
    if (c_.comboModo->ItemIndex() != 1) consultarStatusCTe();
    if (UpperCase(descricao) != "FS-DA") {
      c_.GroupMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + descricao, mtInformation, {mbOK});
    } else {
      c_.GroupMotivoContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + descricao + "\r" +
                     "Informe o Motivo da Contingência.",
                 mtInformation, {mbOK});
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                   std::string(e.what()),
               mtError, {mbOK});
    // The box is put back first, because the reason group's visibility is taken from its index.
    c_.voltarModoAnterior();
    c_.GroupMotivoContingencia->SetVisible(c_.comboModo->ItemIndex() == 1);
  }
}

}  // namespace vorta
