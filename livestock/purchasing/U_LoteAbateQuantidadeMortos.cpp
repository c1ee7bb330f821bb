/*
 * Confirms a slaughter batch's dead animals against its weighings before the counts are stored.
 * AbreLote loads the batch's row, the caller fills the columns the table does not supply, and
 * leaving a count field refreshes the total. Posting the row runs Q_LoteAbateBeforePost, which
 * compares the counts with the database and leaves its verdict in vConfirmado. Only the two counts
 * are written back; weights, total, company and weighed quantity live in the open row alone.
 */
#include "livestock/purchasing/U_LoteAbateQuantidadeMortos.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The batch's dead animals; what the caller gives beside them is filled in.
const char* const kSqlLoteAbate = R"sql(
SELECT ID_LOTE_ABATE, QTDE_MORTOS_VIAGEM, QTDE_MORTOS_SEQUESTRO, 0 TOTAL_MORTOS,
       0 PESO_MORTOS_VIAGEM, 0 PESO_MORTOS_SEQUESTRO, 0 PESO_TOTAL_MORTOS, 0 CODIGO_EMPRESA,
       0 QTDE_PESADAS
  FROM VORTA_PEC.LOTE_ABATE
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

// The OLD_ parameter takes the key as it was read, so the update finds its row by the original
// value. The columns selected as a literal 0 have no place here and are lost when the query
// closes.
const char* const kSqlAlteraLoteAbate = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE
   SET QTDE_MORTOS_VIAGEM = :QTDE_MORTOS_VIAGEM, QTDE_MORTOS_SEQUESTRO = :QTDE_MORTOS_SEQUESTRO
 WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE
)sql";

// The company's typings of the dead, how many weighings of the batch carry
// each, and the animals the batch's pens received.
const char* const kSqlConferencia = R"sql(
SELECT P.TIPIFICACAO_MORTOS, P.TIPIFICACAO_SEQUESTRO,
       (SELECT COUNT(*) FROM VORTA_PEC.CARCACA_PESAGEM C
         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) PESAGENS_MORTOS,
       (SELECT COUNT(*) FROM VORTA_PEC.CARCACA_PESAGEM C
         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) PESAGENS_SEQUESTRO,
       (SELECT NVL(SUM(NVL(LC.QUANTIDADE_MORTO, 0) + NVL(LC.QUANTIDADE, 0)), 0)
          FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
         WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE) RECEBIDOS
  FROM VORTA_PEC.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Quantidade Animais Mortos Lote";
  // The window only alters an existing batch: no insert statement is given to UPD_LoteAbate
  // either.
  B_Novo->SetVisible(false);
  Q_LoteAbate = QueryDaTela(this, "Q_LoteAbate", kSqlLoteAbate);
  // These columns are selected as the literal 0, which says nothing of the values put in later.
  // Declared as float before the query opens, they can hold a weight such as 12.5.
  for (const char* c : {"TOTAL_MORTOS", "PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO",
                        "PESO_TOTAL_MORTOS", "CODIGO_EMPRESA", "QTDE_PESADAS"})
    Q_LoteAbate->SetFieldType(c, ftFloat);
  UPD_LoteAbate =
      AtualizacaoDaQuery(this, "UPD_LoteAbate", Q_LoteAbate, {.ModifySQL = kSqlAlteraLoteAbate});
  Q_LoteAbate->BeforePost = [this](TDataSet& ds) { Q_LoteAbateBeforePost(ds); };
  // The format is applied after each open, when the fields are there to receive it. It groups
  // thousands and keeps two decimals: 1234.5 shows as 1,234.50 where the comma is the thousands
  // separator.
  Q_LoteAbate->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
  };
  DS_LoteAbate = make<TDataSource>(this, "DS_LoteAbate");
  DS_LoteAbate->SetDataSet(Q_LoteAbate);

  TPanel* painel = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "Label1", painel, "Mortos Viagem");
  edtMortosViagem = TextoDB(this, "edtMortosViagem", painel, DS_LoteAbate, "QTDE_MORTOS_VIAGEM");
  Rotulo(this, "Label2", painel, "Peso");
  edtPesoMortosViagem =
      TextoDB(this, "edtPesoMortosViagem", painel, DS_LoteAbate, "PESO_MORTOS_VIAGEM");
  Rotulo(this, "Label3", painel, "Mortos Sequestro");
  edtMortosSequestro =
      CampoDB(this, "edtMortosSequestro", painel, DS_LoteAbate, "QTDE_MORTOS_SEQUESTRO");
  Rotulo(this, "Label4", painel, "Peso");
  edtPesoMortosSequestro =
      TextoDB(this, "edtPesoMortosSequestro", painel, DS_LoteAbate, "PESO_MORTOS_SEQUESTRO");
  Rotulo(this, "Label5", painel, "Total Mortos");
  edtTotalMortos = TextoDB(this, "edtTotalMortos", painel, DS_LoteAbate, "TOTAL_MORTOS");
  Rotulo(this, "Label6", painel, "Peso");
  edtPesoTotalMortos =
      TextoDB(this, "edtPesoTotalMortos", painel, DS_LoteAbate, "PESO_TOTAL_MORTOS");
  for (TDBEdit* e : {edtMortosViagem, edtMortosSequestro})
    e->OnExit = [this](TObject* s) { edtMortosExit(s); };
  FirstTabField = edtMortosSequestro;
}

void TF_LoteAbateQuantidadeMortos::AbreLote(const Variant& Lote) {
  // Closing first makes the new parameter count at the next open. Opening also brings the
  // filled-in columns back to 0, so the caller must supply its values after this call.
  Q_LoteAbate->Close();
  Q_LoteAbate->ParamByName("ID_LOTE_ABATE").SetValue(Lote);
  Q_LoteAbate->Open();
}

void TF_LoteAbateQuantidadeMortos::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // Each showing starts unconfirmed, so a window closed without saving does not report an earlier
  // confirmation.
  vConfirmado = false;
  if (edtMortosSequestro->CanFocus()) edtMortosSequestro->SetFocus();
}

void TF_LoteAbateQuantidadeMortos::edtMortosExit(TObject*) {
  TDataSet* ds = Q_LoteAbate;
  // A field can be assigned only while the row is being edited or inserted; in browse state the
  // exit leaves the total alone.
  if (ds->State() != dsEdit && ds->State() != dsInsert) return;
  // An empty count is taken as zero: 2 dead in transit and an empty holding-pen count give a total
  // of 2.
  ds->FieldByName("TOTAL_MORTOS")
      ->SetAsFloat(ValorOuZero(ds->FieldByName("QTDE_MORTOS_VIAGEM")->Value()) +
                   ValorOuZero(ds->FieldByName("QTDE_MORTOS_SEQUESTRO")->Value()));
}

// Runs before the row is stored. The flag starts true and every failed check clears it before
// calling Recusa, so it is already false if that call leaves by an exception.
void TF_LoteAbateQuantidadeMortos::Q_LoteAbateBeforePost(TDataSet& ds) {
  vConfirmado = true;
  auto recusa = [this](const std::string& texto) {
    vConfirmado = false;
    Recusa(texto);
  };
  auto num = [&ds](const char* c) { return ValorOuZero(ds.FieldByName(c)->Value()); };
  auto conferencia =
      AbreQuery(kSqlConferencia, {{"ID_LOTE_ABATE", ds.FieldByName("ID_LOTE_ABATE")->Value()},
                                  {"CODIGO_EMPRESA", ds.FieldByName("CODIGO_EMPRESA")->Value()}});
  // A company without a parameters row yields null for every column, so it is refused by the first
  // check just like a company whose typing is not filled in.
  auto valor = [&conferencia](const char* c) {
    return conferencia->IsEmpty() ? Variant() : conferencia->FieldByName(c)->Value();
  };
  if (valor("TIPIFICACAO_MORTOS").IsNull())
    recusa(
        "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!");
  if (valor("TIPIFICACAO_SEQUESTRO").IsNull())
    recusa(
        "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!");
  // The count must equal the number of weighings with that typing, not merely stay within it: 2
  // declared against 1 weighed is refused, and so is 1 against 2. An empty count passes when there
  // are no such weighings.
  if (num("QTDE_MORTOS_SEQUESTRO") != ValorOuZero(valor("PESAGENS_SEQUESTRO")))
    recusa(
        "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!");
  if (num("QTDE_MORTOS_VIAGEM") != ValorOuZero(valor("PESAGENS_MORTOS")))
    recusa(
        "\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!");
  // Received animals are the living and the dead of all the batch's pens. Pens with 40 living and
  // 1 dead, and 20 living and none dead, give 61: 61 weighed passes, 62 is refused.
  const double recebidos = ValorOuZero(valor("RECEBIDOS"));
  if (num("QTDE_PESADAS") > recebidos)
    recusa("\"Operação não permitida! Quantidade de animais Pesadas(" +
           FormatFloat("0", num("QTDE_PESADAS")) + ") ultrapassou a quantidade Recebida(" +
           FormatFloat("0", recebidos) + ")!");
}

}  // namespace vorta
