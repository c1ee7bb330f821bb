// The occurrence reports of returns a return note answers for: linking and
// unlinking a customer's open reports, and the products total they bring.
// The first link saves the note before the report points to it; every
// later link and every unlink is stored with the note's new totals in one
// save, so that leaving the note unsaved afterwards leaves reports and
// totals as they were stored together.
#include <functional>
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "incoming/ComissaoBoletinsNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// The note's bulletin items whose order item ships loose: their stock
// quantity comes from the bulletin, not from the clerk.
constexpr const char* kSqlItensPedidoBoletim = R"sql(
SELECT BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM, IP.SEQUENCIAL_ITEM_PEDIDO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
       VORTA_VEN.ITEM_PEDIDO IP
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
   AND IP.MODO_EMBARQUE = 'L'
)sql";

double ValorBoletins(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

// A report moved on a stored note goes with the note's new totals, in the
// transaction the note's save commits: the stored note never counts a
// report it does not hold, nor holds one it does not count, whether the
// clerk saves the note afterwards or leaves it unsaved. A refused or failed
// save takes the move back with it.
void MoveComNota(TDatabase& banco, const std::function<void()>& Move,
                 const std::function<void()>& Grava) {
  const bool abriu = !banco.InTransaction();
  if (abriu) banco.StartTransaction();
  try {
    Move();
    Grava();
  } catch (...) {
    if (abriu && banco.InTransaction()) banco.Rollback();
    throw;
  }
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaBoletins() {
  Q_BO->SQL.SetText(kSqlBoletinsNota);
  Q_ItemPedidoBO->SQL.SetText(kSqlItensPedidoBoletim);
  view_BoletimOcorrencia->DataController.SetDataSource(DS_BO);
  Coluna(view_BoletimOcorrencia, "ID_BOLETIM_OCORRENCIA_DEV", "B.O.");
  Coluna(view_BoletimOcorrencia, "DATA", "Data");
  Coluna(view_BoletimOcorrencia, "SEQUENCIAL_PEDIDO", "Pedido");
  Coluna(view_BoletimOcorrencia, "NF", "N.F.");
  Coluna(view_BoletimOcorrencia, "TIPO_DEVOLUCAO", "Tipo Devolução");
  PopupBoletim = make<TPopupMenu>(this, "PopupBoletim");
  AdicionaBoletim1 =
      ItemMenu(this, PopupBoletim, "AdicionaBoletim1", "Adiciona", "Ins", [this](TObject* s) {
        if (SpeedButton8->Enabled()) SpeedButton8Click(s);
      });
  ExcluiBoletim1 = ItemMenu(this, PopupBoletim, "ExcluiBoletim1", "Exclui", "Ctrl+Del",
                            [this](TObject* s) { SpeedButton9Click(s); });
  grd_BoletimOcorrencia->PopupMenu = PopupBoletim;
}

void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool Adiciona, const Variant& BO) {
  TQuery* n = Nota();
  const TValorBoletim boletim = ValorBoletim(BO);
  const double valor = boletim.TotalProdutos;
  EditaNota(n);
  // The totals are money: held to cents, as a sum of cents is.
  if (!Adiciona) {
    n->FieldByName("TOTAL_PRODUTOS")
        ->SetValue(Variant(ArredondaBanco(2, ValorBoletins(n, "TOTAL_PRODUTOS") - valor)));
  } else if (!Vazio(Q_BO)) {
    n->FieldByName("TOTAL_PRODUTOS")
        ->SetValue(Variant(ArredondaBanco(2, ValorBoletins(n, "TOTAL_PRODUTOS") + valor)));
  } else {
    n->FieldByName("CODIGO_CLIENTE")->SetValue(boletim.CodigoCliente);
    DBEdit1Exit(DBEdit1);
    if (n->FieldByName("DATA_EMISSAO")->IsNull())
      n->FieldByName("DATA_EMISSAO")
          ->SetValue(Variant(
              TDateTime(static_cast<double>(static_cast<long long>(DataHoraServidor().Value)))));
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(valor));
  }
  n->FieldByName("VALOR_TOTAL")->SetValue(n->FieldByName("TOTAL_PRODUTOS")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaAposBoletins() {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  AtualizaValorNota();
  Valor_Total(this);
  PesoNota();
  vSelecao = true;
  Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  vSelecao = false;
  if (!GRB_RegraFinanceira->Visible()) return;
  cxDB_RegraFinanceira->SetEnabled(true);
  // A card-paid order is refunded, never compensated.
  if (boletimPagoCartao(nota)) {
    EditaNota(n);
    n->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString("R");
    cxDB_RegraFinanceira->SetEnabled(false);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TObject*) {
  TQuery* n = Nota();
  // 1.
  const Variant bo = PesquisaBoletimDevolucao(*n);
  if (!bo.IsNull()) {
    // 2.1 to 2.3
    if (ActiveControl() == DBEdit_TotalProdutos && DBEdit_ValorServico->CanFocus())
      DBEdit_ValorServico->SetFocus();
    if (!BoletimPossuiItens(bo))
      Recusa("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
    const Variant produtos = n->FieldByName("TOTAL_PRODUTOS")->Value();
    const Variant total = n->FieldByName("VALOR_TOTAL")->Value();
    auto restauraTotais = [&] {
      EditaNota(n);
      n->FieldByName("TOTAL_PRODUTOS")->SetValue(produtos);
      n->FieldByName("VALOR_TOTAL")->SetValue(total);
    };
    try {
      // 2.4 The first report's note is stored before the report points to it.
      const bool primeiro = Vazio(Q_BO);
      PreencherDados(true, bo);
      EditaNota(n);
      if (primeiro) {
        Grava();
        VinculaBoletim(bo, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), v_atualiza_boletim);
      } else {
        MoveComNota(
            *n->Database(),
            [&] {
              VinculaBoletim(bo, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                             v_atualiza_boletim);
            },
            [this] { Grava(); });
      }
      EditaNota(n);
      // 2.5
      Reabre(Q_BO,
             {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    } catch (const EAbort&) {
      // The note's save refused the first report and said why: the report
      // stays open, so the note must not keep its value either.
      restauraTotais();
      throw;
    } catch (const std::exception& e) {
      // 2.6
      DesvinculaBoletim(bo, v_atualiza_boletim);
      restauraTotais();
      MessageDlg(std::string("Problemas ao adicionar o B.O.! ") + e.what(), mtError, {mbOK});
    }
  }
  // 3, 4.
  AtualizaAposBoletins();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TObject*) {
  if (!SpeedButton9->Enabled() || Vazio(Q_BO)) return;
  TQuery* n = Nota();
  const Variant bo = Q_BO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
  const Variant produtos = n->FieldByName("TOTAL_PRODUTOS")->Value();
  const Variant total = n->FieldByName("VALOR_TOTAL")->Value();
  auto restauraTotais = [&] {
    EditaNota(n);
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(produtos);
    n->FieldByName("VALOR_TOTAL")->SetValue(total);
  };
  try {
    if (MessageDlg("Deseja excluir o registro selecionado?", mtConfirmation, mbYesNo) == mrYes) {
      MoveComNota(
          *n->Database(),
          [&] {
            DesvinculaBoletim(bo, v_atualiza_boletim);
            PreencherDados(false, bo);
          },
          [this] { Grava(); });
      EditaNota(n);
    }
    Reabre(Q_BO, {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  } catch (const EAbort&) {
    // The note's save refused (and said why): the report stays linked and
    // the note keeps its value.
    restauraTotais();
    throw;
  } catch (const std::exception& e) {
    VinculaBoletim(bo, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), v_atualiza_boletim);
    restauraTotais();
    MessageDlg(std::string("Problemas ao excluir o B.O.! ") + e.what(), mtError, {mbOK});
  }
  if (GRB_RegraFinanceira->Visible()) {
    cxDB_RegraFinanceira->SetEnabled(true);
    if (boletimPagoCartao(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())) {
      EditaNota(n);
      n->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString("R");
      cxDB_RegraFinanceira->SetEnabled(false);
    }
  }
}

}  // namespace vorta
