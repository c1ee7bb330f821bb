#include "livestock/purchasing/U_OrdemCompraReprogramar.h"

#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The order's company, whether the company takes future-market
// negotiations, the order's negotiation and whether its slaughter started.
const char* const kSqlOrdemCompra = R"sql(
SELECT /*PRG# 3356*/ O.CODIGO_EMPRESA, NVL(P.ACEITE_NEGOCIACAO_FUTURA, 0) ACEITE_NEGOCIACAO_FUTURA,
       NVL(O.NEGOCIACAO_MERCADO_FUTURO, 0) NEGOCIACAO_MERCADO_FUTURO,
       NVL(O.SITUACAO_NEGOCIACAO_M_FUTURO, 'P') SITUACAO_NEGOCIACAO_M_FUTURO,
       CASE WHEN EXISTS (SELECT 1
                           FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.REGISTRO_ABATE R
                          WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                            AND R.ID_LOTE_ABATE = L.ID_LOTE_ABATE) THEN 1 ELSE 0 END ABATE_INICIADO
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// The block commits the move itself; replication is on only around it.
const char* const kSqlExecutaAlteracao = R"sql(
BEGIN
  VORTA.PKG_RPL.enable_replication_mode;
  UPDATE VORTA_PEC.ORDEM_COMPRA_GADO
     SET DATA_ABATE = TRUNC(:DATA_ABATE),
         DATA_EMBARQUE = TRUNC(:DATA_EMBARQUE)
   WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO;
  COMMIT;
  VORTA.PKG_RPL.DISABLE_replication_mode;
END;
)sql";

const char* const kSqlDesligaReplicacao = R"sql(
BEGIN
  VORTA.PKG_RPL.DISABLE_replication_mode;
END;
)sql";

// The typed day; false when the edit holds none.
bool DiaDigitado(const TcxDateEdit* edit, TDateTime& dia) {
  const std::string texto = Trim(edit->Text());
  if (texto.empty() || !TryStrToDate(texto, dia)) return false;
  dia = DateOf(dia);
  return true;
}

bool Erro(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  return false;
}

}  // namespace

TF_OrdemCompraReprogramar::TF_OrdemCompraReprogramar(TComponent* AOwner, double aid)
    : TF_Single_Form5(AOwner), FIDOrdemCompraGado(aid) {
  Caption = "Reprogramar para Nova Data de Abate";
  btnReprogramar = BotaoToolBar(this, ToolBar1, "btnReprogramar", "&Reprogramar",
                                "Reprogramar ordem de compra para a nova data");
  btnReprogramar->OnClick = [this](TObject* s) { btnReprogramarClick(s); };
  Rotulo(this, "lblDataAbate", this, "Nova Data de Abate");
  edtDataAbate = make<TcxDateEdit>(this, "edtDataAbate", this);
  Rotulo(this, "lblDataEmbarque", this, "Data Embarque");
  edtDataEmbarque = make<TcxDateEdit>(this, "edtDataEmbarque", this);
  Q_OrdemCompra = QueryDaTela(this, "Q_OrdemCompra", kSqlOrdemCompra);
  Q_OrdemCompra->SetFieldType("ABATE_INICIADO", ftFloat);
  Q_ExecutaAlteracao = QueryDaTela(this, "Q_ExecutaAlteracao", kSqlExecutaAlteracao);
}

TF_OrdemCompraReprogramar::~TF_OrdemCompraReprogramar() = default;

bool TF_OrdemCompraReprogramar::ValidaReprogramacao() {
  const TDateTime hoje = DateOf(Now());
  TDateTime abate, embarque;
  if (!DiaDigitado(edtDataAbate, abate))
    return Erro("É obrigatório informar a Nova Data de Abate!");
  if (abate.Value < hoje.Value) return Erro("A Nova Data de Abate não pode ser menor que HOJE!");
  if (!DiaDigitado(edtDataEmbarque, embarque))
    return Erro("É obrigatório informar a Data Embarque!");
  if (embarque.Value < hoje.Value) return Erro("A Data Embarque não pode ser menor que HOJE!");
  Q_OrdemCompra->Close();
  Q_OrdemCompra->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(FIDOrdemCompraGado);
  Q_OrdemCompra->Open();
  auto num = [this](const char* campo) {
    return ValorOuZero(Q_OrdemCompra->FieldByName(campo)->Value());
  };
  bool valida = true;
  if (num("ABATE_INICIADO") == 1)
    valida = Erro("Operação não permitida! O Abate da Ordem de Compra já foi iniciado!");
  else if (num("ACEITE_NEGOCIACAO_FUTURA") == 1 && num("NEGOCIACAO_MERCADO_FUTURO") == 1 &&
           Q_OrdemCompra->FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO")->AsString() == "A")
    valida =
        Erro("Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!");
  Q_OrdemCompra->Close();
  return valida;
}

void TF_OrdemCompraReprogramar::btnReprogramarClick(TObject*) {
  if (!ValidaReprogramacao()) return;
  if (MessageDlg("Deseja mover a ordem de compra para nova data informada?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  TDateTime abate, embarque;
  DiaDigitado(edtDataAbate, abate);
  DiaDigitado(edtDataEmbarque, embarque);
  try {
    Q_ExecutaAlteracao->ParamByName("DATA_ABATE").SetValue(Variant(abate));
    Q_ExecutaAlteracao->ParamByName("DATA_EMBARQUE").SetValue(Variant(embarque));
    Q_ExecutaAlteracao->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(FIDOrdemCompraGado);
    Q_ExecutaAlteracao->ExecSQL();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // A move that failed inside the block leaves the session out of
    // replication mode again.
    ExecutaSQL(kSqlDesligaReplicacao);
    MessageDlg(std::string("Falha ao Reprogramar a Ordem de Compra!\rErro: ") + e.what(), mtError,
               {mbOK});
    return;
  }
  SetModalResult(mrOk);
}

}  // namespace vorta
