// Closing, reopening and saving the romaneio: closing checks the seal, the
// freight and every item's weight and units, then releases the romaneio for
// invoicing and ships its items; reopening undoes it while no order is
// invoiced; the save runs the invoicing screen's romaneio checks.
#include <cmath>
#include <functional>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

constexpr const char* kSqlPedidosFaturados = R"sql(
SELECT COUNT(*) QTD_PEDIDOS FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND DATA_FATURAMENTO IS NOT NULL
)sql";

// Runs the writes of a closing or a reopening in one transaction. On failure
// the item list is read again, so that it shows what is stored, and the
// romaneio fields the action changed get their values back.
void GravaOuRestaura(TQuery* romaneio, TQuery* itens, const std::vector<const char*>& campos,
                     const std::function<void()>& escrita) {
  std::vector<Variant> antes;
  for (const char* c : campos) antes.push_back(romaneio->FieldByName(c)->Value());
  try {
    NaTransacao(*romaneio->Database(), escrita);
  } catch (...) {
    if (EmEdicao(itens)) itens->Cancel();
    itens->CancelUpdates();
    const int linha = itens->RecNo();
    itens->Close();
    itens->Open();
    if (linha > 0 && linha <= itens->RecordCount()) itens->SetRecNo(linha);
    if (romaneio->State() != dsEdit) romaneio->Edit();
    for (size_t i = 0; i < campos.size(); ++i) romaneio->FieldByName(campos[i])->SetValue(antes[i]);
    throw;
  }
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::ColunasItensEditaveis(bool Editaveis) {
  HabilitaColunasItem(Editaveis);
}

void TF_Faturamento_Detalhe_Romaneio::ConsisteMonitoramentoViagem() {
  if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() != "T")
    return;
  if (Trim(MainTable->FieldByName("POLYLINE_ROTEIRIZADOR")->AsString()).empty()) return;
  if (Trim(DBEdit2->Text()).empty())
    Recusa(
        "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de "
        "Viagens Trafegus!");
  if (Trim(DBEdit_Motorista->Text()).empty())
    Recusa(
        "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
        "Viagens Trafegus!");
}

void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioAgora() {
  MainTable->Post();
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
  MainTable->Edit();
}

void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TObject*) {
  F_Faturamento->grava_romaneio = true;
  // The lock follows the seal as stored, not a seal typed for a closing that
  // was refused or not confirmed: the clerk must still be able to correct the
  // items the closing refused.
  ExecutaEFinaliza(
      [this] {
        if (btnEncerrar->Caption == "&Reabrir Romaneio")
          ReabreRomaneio();
        else
          FechaRomaneio();
      },
      [this] {
        BloqueiaRomaneioLacrado(
            BuscaValorCampo("VORTA_VEN.ROMANEIO", "NUMERO_LACRE", "SEQUENCIAL_ROMANEIO",
                            MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value())
                .AsString());
        ColunasItensEditaveis(btnEncerrar->Caption == "&Fechar Romaneio");
      });
}

void TF_Faturamento_Detalhe_Romaneio::FechaRomaneio() {
  if (MessageDlg("Deseja fechar o Romaneio? ", mtConfirmation, mbYesNo, 0) != mrYes) return;
  if (ActiveControl() == DBEdit_Lacre) DBEdit_HorarioLacre->SetFocus();
  TQuery* romaneio = MainTable;
  if (Trim(romaneio->FieldByName("NUMERO_LACRE")->AsString()).empty())
    Recusa("Atenção! É necessário informar o número do lacre!", mtError);
  ConsisteMonitoramentoViagem();

  vCodigoModalidadeFrete = romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  bool& frete = F_Faturamento->frete;
  frete = false;
  TQuery* parametros = F_Faturamento->Q_Parametros;
  if (parametros->Active() && !parametros->IsEmpty() &&
      parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsFloat() == 1) {
    if (vCodigoModalidadeFrete == 0)
      frete = true;
    else if (vCodigoModalidadeFrete == 3)
      frete = F_Faturamento->cobrarFreteCliente(
          romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  }
  HabilitaBotoesFrete();
  if (F_Faturamento->grava_romaneio && frete &&
      romaneio->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull())
    Recusa(
        "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!");
  const bool consistePeso = parametros->Active() && !parametros->IsEmpty() &&
                            parametros->FieldByName("CONSISTE_EXPED_PESO_LIQUIDO")->AsFloat() == 1;

  TQuery* itens = Q_Item_Pedido;
  if (EmEdicao(itens)) itens->Post();
  auto campo = [itens](const char* nome) { return itens->FieldByName(nome); };
  auto recusa = [&](const std::string& texto) {
    Recusa(texto + campo("CODIGO_PRODUTO")->AsString() + " - " + campo("DESCRICAO")->AsString(),
           mtError);
  };
  auto fecha = [&] {
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const bool cancelado = campo("CANCELADO")->AsFloat() == 1;
      const double peso = campo("QUANTIDADE_PESO")->AsFloat();
      const double quantidade = campo("QUANTIDADE_EXPEDIDO")->AsFloat();
      if (peso == 0 && !cancelado) recusa("Atenção! Informe o Peso para o Produto ");
      if (quantidade == 0 && !cancelado) recusa("Atenção! Informe a Quantidade para o Produto ");
      if (consistePeso) {
        const double pesoProduto = campo("PESO_LIQUIDO")->AsFloat();
        if (pesoProduto == 0) recusa("Atenção! Informe o Peso Líquido para o Produto ");
        const double prevista = peso / pesoProduto;
        if (std::fabs(quantidade - prevista) > 1)
          Recusa("Atenção! Quantidade x Peso divergente. Pedido: " +
                     campo("NUMERO_PEDIDO")->AsString() + ", Produto " +
                     campo("CODIGO_PRODUTO")->AsString() + " - " + campo("DESCRICAO")->AsString() +
                     ". Quantidade Prevista " + FloatToStr(RoundHalfEven(prevista + 0.4999, 0)) +
                     " quantidade informada " + FloatToStr(RoundHalfEven(quantidade, 2)),
                 mtError);
      }
      if (cancelado) {
        itens->Edit();
        campo("ROTULO")->SetAsString("CANCELADO");
        campo("EXPEDIDO")->SetValue(Variant(1));
        campo("QUANTIDADE")->SetValue(Variant(0));
        itens->Post();
      }
    }

    if (romaneio->State() != dsEdit) romaneio->Edit();
    romaneio->FieldByName("DATA_LIBERACAO_FATURAMENTO")->SetValue(Variant(DataHoraServidor()));
    romaneio->FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString(UsuarioAtual());
    GravaRomaneioAgora();

    for (itens->First(); !itens->Eof(); itens->Next()) {
      if (campo("QUANTIDADE_EXPEDIDO")->AsFloat() > 0 &&
          campo("MODO_EMBARQUE")->AsString() == "B" && campo("CANCELADO")->AsFloat() != 1) {
        itens->Edit();
        campo("EXPEDIDO")->SetValue(Variant(1));
        itens->Post();
      }
    }
  };
  GravaOuRestaura(romaneio, itens, {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO"},
                  fecha);
}

void TF_Faturamento_Detalhe_Romaneio::ReabreRomaneio() {
  if (MessageDlg("Deseja reabrir o romaneio? ", mtConfirmation, mbYesNo, 0) != mrYes) return;
  TQuery* romaneio = MainTable;
  auto faturados =
      AbreQuery(kSqlPedidosFaturados,
                {{"SEQUENCIAL_ROMANEIO", romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  if (faturados->FieldByName("QTD_PEDIDOS")->AsFloat() > 0)
    Recusa("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!", mtError);
  TQuery* itens = Q_Item_Pedido;
  auto campo = [itens](const char* nome) { return itens->FieldByName(nome); };
  auto reabre = [&] {
    if (romaneio->State() != dsEdit) romaneio->Edit();
    for (const char* c :
         {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"})
      romaneio->FieldByName(c)->Clear();
    if (EmEdicao(itens)) itens->Post();
    for (itens->First(); !itens->Eof(); itens->Next()) {
      itens->Edit();
      if (campo("CANCELADO")->AsFloat() == 1 && campo("MODO_EMBARQUE")->AsString() == "B") {
        campo("ROTULO")->Clear();
        campo("QUANTIDADE")->SetValue(campo("QUANTIDADE_ORIGINAL")->Value());
      }
      campo("EXPEDIDO")->SetValue(Variant(0));
      itens->Post();
    }
    GravaRomaneioAgora();
  };
  GravaOuRestaura(romaneio, itens,
                  {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"},
                  reabre);
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  // Grava and Ctrl+S take no focus: the value just typed reaches the
  // record (and passes its field's exit) before the checks read it.
  ExecutaOnExit();
  ConsisteMonitoramentoViagem();
  TQuery* romaneio = MainTable;
  // The modality as it stands on the screen, also when the clerk changed it.
  vCodigoModalidadeFrete = romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  const char modalidade = std::to_string(vCodigoModalidadeFrete).front();
  if (ParametroNumero("VALIDAR_TIPO_FRETE_ROMANEIO") == 1 &&
      (modalidade == '0' || modalidade == '3')) {
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) {
      if (romaneio->FieldByName(c)->AsFloat() != 0) continue;
      Application().MessageBox(
          "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os "
          "campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!",
          "Atenção", MB_ICONWARNING | MB_OK);
      Abort();
    }
  }
  // The invoicing screen's romaneio checks hold a real save to its detail rules.
  F_Faturamento->grava_romaneio = true;

  if (Q_Certificado->Active()) {
    if (!Q_Certificado->IsEmpty() &&
        Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty())
      btn_excluirClick(this);  // a stored row whose number was cleared goes at once
    if (EmEdicao(Q_Certificado)) Q_Certificado->Post();
  }
  if (PageControl1->ActivePage() == tbsPedidosSemLeitor && EmEdicao(Q_Item_Pedido))
    Q_Item_Pedido->Post();
  // A refused row of the Ulvenor list is posted again: its refusal keeps
  // the screen open with the clerk's typing.
  if (PageControl1->ActivePage() == tbsPedidoSemLeitorUlvenor && EmEdicao(Q_ItensSemLeitorUlvenor))
    Q_ItensSemLeitorUlvenor->Post();
  AtualizaItensSemLeitorUlvenor();

  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  // Both grids write a row as it is posted: a row still in edit is the
  // clerk's last typing and goes in too.
  if (EmEdicao(Q_Item_Pedido)) Q_Item_Pedido->Post();
  if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Post();
}

}  // namespace vorta
