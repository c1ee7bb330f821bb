/*
 * Runs one of two stored routines for a production line and a day, chosen by the text on
 * btnFechar. The click handler takes the typed day, asks for confirmation, queries the orders or
 * batches that could forbid the change, and hands the matching block to ExecutaPrevisao, which
 * runs it and closes the form. Refusals go through Recusa, and the code after each one relies on
 * it not returning.
 */
#include "livestock/purchasing/U_OrdemCompraFecharPrevisaoEscala.h"

#include <string>
#include <utility>
#include <vector>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

TF_OrdemCompraFecharPrevisaoEscala* F_OrdemCompraFecharPrevisaoEscala = nullptr;

namespace {

// Compared character by character with btnFechar's caption, ampersand and accents included. Text
// that differs at all takes the reopening path, so a caller that wants to close must use exactly
// this caption.
constexpr const char* kFecharPrevisao = "&Fechar Previsão Abate";

// The orders of the line and day, of any company.
const char* const kSqlSituacoes = R"sql(
SELECT /*PRG# 3356*/ O.SITUACAO
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
 WHERE O.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
   AND O.DATA_ABATE >= :DATA_ABATE
   AND O.DATA_ABATE < :DATA_ABATE + 1
)sql";

// A slaughter batch of the line and day whose schedule is closed.
const char* const kSqlLoteFechado = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O, VORTA_PEC.LOTE_ABATE L
 WHERE O.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
   AND O.DATA_ABATE >= :DATA_ABATE
   AND O.DATA_ABATE < :DATA_ABATE + 1
   AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
   AND L.DATA_FECHAMENTO IS NOT NULL
)sql";

// An error raised by the routine leaves the block before COMMIT is reached.
const char* const kSqlFecharPrevisao = R"sql(
BEGIN
  VORTA_PEC.pkg_escala_ordem_compra.fechar_previsao_escala(:ID_LINHA_PRODUCAO, :DATA_ABATE);
  COMMIT;
END;
)sql";

const char* const kSqlReabrirPrevisao = R"sql(
BEGIN
  VORTA_PEC.pkg_escala_ordem_compra.reabrir_previsao_escala(:ID_LINHA_PRODUCAO, :DATA_ABATE);
  COMMIT;
END;
)sql";

}  // namespace

TF_OrdemCompraFecharPrevisaoEscala::TF_OrdemCompraFecharPrevisaoEscala(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Fechar Previsão de Abate";
  // Starts in closing mode, which holds until the caption is replaced.
  btnFechar = BotaoToolBar(this, ToolBar1, "btnFechar", kFecharPrevisao,
                           "Fechar previsão de Escala de Abate por linha");
  btnFechar->OnClick = [this](TObject* s) { btnFecharClick(s); };
  Rotulo(this, "lblDataAbate", this, "Data Abate");
  edtDataAbate = make<TcxDateEdit>(this, "edtDataAbate", this);
}

// Clears the global only when it points at this form, so destroying one instance cannot wipe the
// pointer to another.
TF_OrdemCompraFecharPrevisaoEscala::~TF_OrdemCompraFecharPrevisaoEscala() {
  if (F_OrdemCompraFecharPrevisaoEscala == this) F_OrdemCompraFecharPrevisaoEscala = nullptr;
}

void TF_OrdemCompraFecharPrevisaoEscala::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // A date of zero means none was given and shows as blank. The text is filled only here, so
  // vDataAbate has to be set before the form is shown.
  edtDataAbate->SetText(vDataAbate.Value == 0 ? std::string() : DateToStr(vDataAbate));
}

void TF_OrdemCompraFecharPrevisaoEscala::B_SairClick(TObject* Sender) {
  TF_Single_Form5::B_SairClick(Sender);
  Close();
}

void TF_OrdemCompraFecharPrevisaoEscala::ExecutaPrevisao(const char* bloco, TDateTime data) {
  try {
    ExecutaSQL(bloco,
               {{"ID_LINHA_PRODUCAO", Variant(vIdLinhaProducao)}, {"DATA_ABATE", Variant(data)}});
  } catch (const EAbort&) {
    // Passed on untouched, so that an abort does not turn into an error message.
    throw;
  } catch (const std::exception& e) {
    Recusa(std::string("Erro ao Fechar Escala: ") + e.what());
  }
  Close();
}

void TF_OrdemCompraFecharPrevisaoEscala::btnFecharClick(TObject*) {
  TDateTime data;
  // Blank and unreadable text get the same warning. A successful TryStrToDate is what fills data
  // for everything below.
  if (Trim(edtDataAbate->Text()).empty() || !TryStrToDate(Trim(edtDataAbate->Text()), data))
    Recusa("É Necessário informar a Data do Abate!", mtWarning, edtDataAbate);
  // The queries cover DATA_ABATE from data up to data + 1, so a time left in data would shift the
  // window: 14:30 would miss that morning's orders.
  data = DateOf(data);
  const std::vector<std::pair<std::string, Variant>> chave = {
      {"ID_LINHA_PRODUCAO", Variant(vIdLinhaProducao)}, {"DATA_ABATE", Variant(data)}};
  if (btnFechar->Caption == kFecharPrevisao) {
    if (MessageDlg("Deseja Fechar a Previsão da Escala de Abate?", mtConfirmation, mbYesNo) !=
        mrYes)
      return;
    auto ordens = AbreQuery(kSqlSituacoes, chave);
    // Needed before the loop, which would pass an empty result without objection.
    if (ordens->IsEmpty()) Recusa("Não possui ordem de compra para esta data informada!");
    // A single order in another situation blocks the whole day: nine at "FE" and one at "PE" are
    // refused. Cancelled orders ("CA") do not block.
    for (ordens->First(); !ordens->Eof(); ordens->Next()) {
      const std::string s = ordens->FieldByName("SITUACAO")->AsString();
      if (s != "AP" && s != "FE" && s != "RE" && s != "CA")
        Recusa(
            "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou "
            "recebidas! ");
    }
    ExecutaPrevisao(kSqlFecharPrevisao, data);
    return;
  }
  if (MessageDlg("Deseja Reabrir a Previsão da Escala de Abate?", mtConfirmation, mbYesNo) != mrYes)
    return;
  // COUNT(*) returns a row even when nothing matches, so the field is read without an IsEmpty
  // test.
  auto lotes = AbreQuery(kSqlLoteFechado, chave);
  if (ValorOuZero(lotes->FieldByName("QUANTIDADE")->Value()) > 0)
    Recusa("Não é permitido reabrir a previsão de abate, pois a escala já está fechada! ");
  // Reopening only needs an order to exist; its situation is not examined.
  if (AbreQuery(kSqlSituacoes, chave)->IsEmpty())
    Recusa("Não possui ordem de compra para esta data informada!");
  ExecutaPrevisao(kSqlReabrirPrevisao, data);
}

}  // namespace vorta
