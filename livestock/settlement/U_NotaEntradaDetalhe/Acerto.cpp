// The tab "Acerto": the settlements the note belongs to, edited in
// U_NotaEntradaAcerto.h. A new settlement books the note's advance and
// funrural commitments; every posted settlement recomputes the ICMS the
// producer's notes credit the note.
#include <cmath>
#include <set>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaAcerto.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Left joins keep a settlement in the list even when its farm, owner or order finds no match. The
// filter on 'C' matches the value OnNewRecord writes, so a settlement added here is still listed
// when AbreAcertos reopens the query. The joined columns are there to be shown and read; the
// insert and update below do not write them.
const char* const kSqlAcertos = R"sql(
SELECT /*PRG# 3337*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL,
       A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO,
       A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO, A.SITUACAO_ACERTO, A.CANCELADO,
       SUBSTR(A.NOTA_FISCAL_PRODUTOR, 1, 250) NOTA_FISCAL_PRODUTOR, A.CIDADE_ICMS, A.DATA_ICMS, A.ESPECIE_ICMS,
       A.VALOR_LIQUIDO "Valor Total", P.INSCRICAO_PRODUTOR, P.DESCRICAO, E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO,
       N.NOTA_ENTRADA
  FROM VORTA_PEC.ACERTO A
  LEFT JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND A.SITUACAO_ACERTO = 'C'
 ORDER BY A.ID_ACERTO
)sql";

// The parameters carry the dataset's field names. ID_ACERTO comes from the sequence in OnNewRecord
// and not from this statement, so the key is already known when Q_AcertoAfterPost ties commitments
// to it.
const char* const kSqlInsereAcerto = R"sql(
INSERT /*PRG# 3337*/ INTO VORTA_PEC.ACERTO
  (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, USUARIO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA, VALOR_BRUTO,
   ICMS_ORIGEM, ALIQUOTA_FUNRURAL, VALOR_FUNRURAL, VALOR_ADIANTAMENTO, VALOR_LIQUIDO, VALOR_DESPESAS,
   SITUACAO_ACERTO, NOTA_FISCAL_PRODUTOR, CIDADE_ICMS, DATA_ICMS, ESPECIE_ICMS)
VALUES
  (:ID_ACERTO, :ID_ORDEM_COMPRA_GADO, :DATA, :USUARIO, :ID_PROPRIEDADE_RURAL, :SEQUENCIAL_NOTA_ENTRADA,
   :VALOR_BRUTO, :ICMS_ORIGEM, :ALIQUOTA_FUNRURAL, :VALOR_FUNRURAL, :VALOR_ADIANTAMENTO, :VALOR_LIQUIDO,
   :VALOR_DESPESAS, :SITUACAO_ACERTO, :NOTA_FISCAL_PRODUTOR, :CIDADE_ICMS, :DATA_ICMS, :ESPECIE_ICMS)
)sql";

// The order, the note and SITUACAO_ACERTO are left out of the SET list: changing a settlement
// cannot move it to another note or take it out of the 'C' listing. The row is found by its old
// key.
const char* const kSqlAlteraAcerto = R"sql(
UPDATE /*PRG# 3337*/ VORTA_PEC.ACERTO
   SET DATA = :DATA, USUARIO = :USUARIO, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,
       VALOR_BRUTO = :VALOR_BRUTO, ICMS_ORIGEM = :ICMS_ORIGEM, ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL,
       VALOR_FUNRURAL = :VALOR_FUNRURAL, VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO,
       VALOR_LIQUIDO = :VALOR_LIQUIDO, VALOR_DESPESAS = :VALOR_DESPESAS,
       NOTA_FISCAL_PRODUTOR = :NOTA_FISCAL_PRODUTOR, CIDADE_ICMS = :CIDADE_ICMS, DATA_ICMS = :DATA_ICMS,
       ESPECIE_ICMS = :ESPECIE_ICMS
 WHERE ID_ACERTO = :OLD_ID_ACERTO
)sql";

// Q_AcertoBeforeDelete has already removed the commitments that carry this ID_ACERTO by the time
// this runs.
const char* const kSqlExcluiAcerto = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_PEC.ACERTO WHERE ID_ACERTO = :OLD_ID_ACERTO
)sql";

// Read when a new settlement has an advance. Every row found becomes one commitment row of the
// note, with the code and value stored on the order.
const char* const kSqlAdiantamentosOrdem = R"sql(
SELECT /*PRG# 3337*/ codigo_empenho, valor FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO
 WHERE id_ordem_compra_gado = :id_ordem_compra_gado
)sql";

// The row's own key comes from the sequence, while id_acerto records which settlement booked it.
// The booked-once test and the cleanup on delete both find rows by that column, so it must be
// filled.
const char* const kSqlInsereAdiantamentoNota = R"sql(
INSERT /*PRG# 3337*/ INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
  (id_adiantamento_nota_entrada, sequencial_nota_entrada, codigo_empenho, valor, id_acerto)
VALUES (VORTA_PEC.SQ_ADIANTAMENTO_NOTA_ENTRADA.NEXTVAL, :sequencial_nota_entrada, :codigo_empenho, :valor,
        :id_acerto)
)sql";

// The constant 1 is enough, since the caller asks just whether a row exists.
const char* const kSqlAdiantamentosDoAcerto = R"sql(
SELECT /*PRG# 3337*/ 1 FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE id_acerto = :id_acerto
)sql";

// The commitments the settlement booked go with it, and so do the note's
// rows that name no settlement (the fiscal note's generation writes them):
// left behind, they keep the order's advance counted as used. Another
// settlement of the same note keeps the rows it booked itself.
const char* const kSqlExcluiAdiantamentosAcerto = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
 WHERE sequencial_nota_entrada = :sequencial_nota_entrada
   AND (id_acerto = :id_acerto OR id_acerto IS NULL)
)sql";

// The state is reached through the farm's postal code. These are inner joins, so a farm whose CEP
// or city is not registered gives no row, and IcmsOrigem then searches with a null state that
// matches no price table.
const char* const kSqlUFPropriedade = R"sql(
SELECT /*PRG# 3337*/ CI.UF FROM VORTA_PEC.PROPRIEDADE_RURAL P
  JOIN VORTA_FIN.CEP CE ON CE.CEP = P.CEP
  JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

// NVL turns an unset flag into 0, which IcmsOrigem takes as the ordinary regime, with the discount
// applied.
const char* const kSqlRegimeEspecial = R"sql(
SELECT /*PRG# 3337*/ NVL(REGIME_ESPECIAL, 0) REGIME_ESPECIAL FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// Drives the loop in IcmsOrigem: a note with no species rows ends with an ICMS of 0.
const char* const kSqlEspeciesNota = R"sql(
SELECT /*PRG# 3337*/ ID_ESPECIE_GADO FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The producer's notes of the order and farm holding the species, by note,
// with the ICMS each credits truncated to cents.
const char* const kSqlIcmsProdutor = R"sql(
SELECT /*PRG# 3337*/ NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.DATA_EMISSAO, NFP.ID_PROPRIEDADE_RURAL, I.ID_ESPECIE_GADO,
       NFP.ALIQUOTA_ICMS, PA.DESCONTO_ICMS,
       TRUNC(SUM(I.VALOR_TOTAL) * NFP.ALIQUOTA_ICMS / 100, 2) VALOR_ICMS
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NFP
  JOIN VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = NFP.ID_NOTA_FISCAL_PRODUTOR
  JOIN VORTA_PEC.PAUTA_COMPRA_GADO PA ON PA.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND PA.UF = :UF
 WHERE NFP.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND NFP.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
 GROUP BY NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.DATA_EMISSAO, NFP.ID_PROPRIEDADE_RURAL, I.ID_ESPECIE_GADO,
          NFP.ALIQUOTA_ICMS, PA.DESCONTO_ICMS
)sql";

// The amount is replaced, not added to, so posting the same settlement twice does not double it.
const char* const kSqlIcmsRecOrigem = R"sql(
UPDATE /*PRG# 3337*/ VORTA_MAT.NOTA_ENTRADA SET icms_rec_origem = :icms_rec_origem
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The numbers of a comma-separated producer-note list, as numbers: the
// clerk types what the paper note reads ("04522" is note 4522). An item
// that is no number is refused, as the database refuses such a value for
// the note's number, rather than left out of the ICMS without a word.
std::set<double> NumerosDaLista(const std::string& lista) {
  // A set of numbers drops repeats and leading zeros: "04522, 4523,,4522" gives 4522 and 4523.
  std::set<double> numeros;
  for (const std::string& item : SeparaTexto(lista, ",")) {
    const std::string texto = Trim(item);
    // Blank pieces, as after a trailing comma, are skipped. A blank list therefore returns an
    // empty set, which IcmsOrigem reads as "no choice made" and counts all the notes it finds.
    if (texto.empty()) continue;
    double numero = 0;
    if (!TryStrToFloat(texto, numero))
      throw EConvertError("'" + texto +
                          "' não é um número válido para o campo Nota Fiscal do Produtor");
    numeros.insert(numero);
  }
  return numeros;
}

}  // namespace

// Builds the tab once, from the constructor: the query with its three write statements, the events
// that fill and follow a settlement, then the grid, buttons and menu. No data is read here;
// AbreAcertos sets the note's key and opens the query.
void TF_NotaEntradaDetalhe::MontaAcertos() {
  Q_Acerto = QueryDaTela(this, "Q_Acerto", kSqlAcertos);
  // The size of 250 agrees with the SUBSTR in kSqlAcertos; change both together.
  for (const char* c : {"NOTA_FISCAL_PRODUTOR", "PROPRIETARIO", "DESCRICAO", "INSCRICAO_PRODUTOR"})
    Q_Acerto->SetFieldType(c, ftString, 250);
  Q_Acerto->SetFieldType("Valor Total", ftFloat);
  // The select joins several tables, so the writes to ACERTO are spelled out here, one statement
  // for each kind of change.
  AtualizacaoDaQuery(this, "UPD_Acerto", Q_Acerto,
                     {.InsertSQL = kSqlInsereAcerto,
                      .ModifySQL = kSqlAlteraAcerto,
                      .DeleteSQL = kSqlExcluiAcerto});
  DS_Acerto = FonteDe(this, "DS_Acerto", Q_Acerto);
  Q_Acerto->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"ALIQUOTA_FUNRURAL", "ICMS_ORIGEM", "VALOR_BRUTO", "VALOR_FUNRURAL",
                          "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO"})
      ds.FieldByName(c)->DisplayFormat = "#,###,###,##0.00";
  };
  // Fills a new settlement from the note on screen before the clerk sees it. The note must already
  // be stored, which GravaEContinua sees to before the form opens.
  Q_Acerto->OnNewRecord = [this](TDataSet& ds) {
    TQuery* nota = F_NotaEntrada->MainTable;
    // The key is drawn now rather than at the insert, because the commitments booked after the
    // post need it.
    ds.FieldByName("ID_ACERTO")->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO")));
    // The whole part of the date value is the day, so floor drops the time: 45000.75 becomes
    // 45000.
    ds.FieldByName("DATA")->SetValue(Variant(TDateTime(std::floor(Now().Value))));
    ds.FieldByName("USUARIO")->SetValue(Variant(UsuarioAtual()));
    ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
    // Must stay the value kSqlAcertos filters on, or the new row would vanish from the list at the
    // next reopen.
    ds.FieldByName("SITUACAO_ACERTO")->SetValue(Variant("C"));
    ds.FieldByName("VALOR_DESPESAS")->SetValue(Variant(0));
    ds.FieldByName("ALIQUOTA_FUNRURAL")->SetValue(Variant(0));
    ds.FieldByName("ID_PROPRIEDADE_RURAL")
        ->SetValue(nota->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    // DESCRICAO is a joined column, filled so that the farm's name shows at once. The insert
    // stores just the farm's key.
    ds.FieldByName("DESCRICAO")->SetValue(nota->FieldByName("Propriedade Rural")->AsVariant());
  };
  // Both events run as part of the write that raises them: commitments and ICMS follow a post, and
  // the cleanup goes ahead of a delete.
  Q_Acerto->AfterPost = [this](TDataSet& ds) { Q_AcertoAfterPost(ds); };
  Q_Acerto->BeforeDelete = [this](TDataSet& ds) { Q_AcertoBeforeDelete(ds); };

  DBGrid6 = make<TDBGrid>(this, "DBGrid6", TabSheet6);
  DBGrid6->SetDataSource(DS_Acerto);
  // Rows are changed through F_NotaEntradaAcerto, not typed into the grid.
  DBGrid6->ReadOnly = true;
  for (auto [campo, titulo] :
       {std::pair{"DATA", "Data"}, std::pair{"PROPRIETARIO", "Pecuarista"},
        std::pair{"INSCRICAO_PRODUTOR", "Inscrição Produtor"},
        std::pair{"VALOR_LIQUIDO", "Valor Total"}, std::pair{"NOTA_ENTRADA", "Nota Entrada"}})
    DBGrid6->AddColumn(campo)->Title.Caption = titulo;
  SpeedButton31 = Botao(this, "SpeedButton31", TabSheet6, "", "Inclui Item na Oferta");
  SpeedButton26 = Botao(this, "SpeedButton26", TabSheet6, "", "Altera Item da Oferta");
  SpeedButton30 = Botao(this, "SpeedButton30", TabSheet6, "", "Exclui Item da Oferta");
  // One handler serves the three buttons and tells them apart by Sender.
  for (TSpeedButton* b : {SpeedButton31, SpeedButton26, SpeedButton30})
    b->OnClick = [this](TObject* s) { SpeedButton31Click(s); };
  // The grid itself is the Sender here. It matches neither the add nor the delete test, so a
  // double click opens the current settlement for change.
  DBGrid6->OnDblClick = [this](TObject* s) { SpeedButton31Click(s); };
  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  // The lambda hands the menu item itself to the handler as Sender. That identity matters, since
  // SpeedButton31Click compares it with Adiciona3 and Exclui3; Modifica3 falls through to the
  // change branch.
  auto item = [this](const char* nome, const char* titulo, const char* atalho) {
    TMenuItem* i = ItemMenu(this, PopupMenu3, nome, titulo, atalho);
    i->OnClick = [this, i](TObject*) { SpeedButton31Click(i); };
    return i;
  };
  Adiciona3 = item("Adiciona3", "&Adiciona", "Ins");
  Modifica3 = item("Modifica3", "&Modifica", "Enter");
  Exclui3 = item("Exclui3", "&Exclui", "Ctrl+Del");
}

void TF_NotaEntradaDetalhe::AbreAcertos() {
  // The settlement the clerk stood on stays the current one: the next
  // "Exclui" works on the row he picked, not on the first.
  const Variant atual = Q_Acerto->Active() && !Q_Acerto->IsEmpty()
                            ? Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()
                            : Variant();
  // Closed first so that the new key and the rows written by the settlement form are read afresh
  // from the database.
  Q_Acerto->Close();
  Q_Acerto->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(F_NotaEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
  Q_Acerto->Open();
  // With the list closed or empty beforehand there is no key to return to, and the cursor stays
  // where Open left it.
  if (!atual.IsNull()) Q_Acerto->Locate("ID_ACERTO", atual);
}

// Stores the note and puts it straight back into edit, so a settlement has a saved note to refer
// to and the clerk can go on typing. A note not being edited has nothing pending and is left
// alone.
void TF_NotaEntradaDetalhe::GravaEContinua() {
  TQuery* nota = F_NotaEntrada->MainTable;
  if (!nota->Editing()) return;
  GravaTransacao();
  nota->Edit();
  // The saved species, series and number become the new starting point that SugereNumeroNota
  // compares against and returns to.
  serie_inicial = nota->FieldByName("SERIE")->AsString();
  especie_inicial = nota->FieldByName("ESPECIE")->AsString();
  nota_inicial = NumeroCampo(nota, "NOTA_ENTRADA");
}

// Add, change and delete all pass through here. The note is saved first, then the settlement form
// works on Q_Acerto. Scope guards run in reverse order, so the form is freed before the list is
// reopened, and both happen on an early return or an exception too.
void TF_NotaEntradaDetalhe::SpeedButton31Click(TObject* Sender) {
  GravaEContinua();
  ScopeExit reabre([this] { AbreAcertos(); });
  // The add button's state stands for the whole tab. A double click on the grid has no button of
  // its own to disable, so it is stopped here when the note is locked.
  if (!SpeedButton31->Enabled()) return;
  auto* form = make<TF_NotaEntradaAcerto>(this, "F_NotaEntradaAcerto");
  ScopeExit libera([form] { form->Free(); });
  if (Sender == SpeedButton31 || Sender == Adiciona3) {
    // Set before the form runs, because Q_AcertoAfterPost reads it while the form is saving.
    novo_acerto = true;
    form->NovoRegistro(Q_Acerto);
  } else if (Sender == SpeedButton30 || Sender == Exclui3) {
    // With no settlement in the list, delete and change do nothing.
    if (!Q_Acerto->IsEmpty()) form->ExcluiRegistro(Q_Acerto);
  } else if (!Q_Acerto->IsEmpty()) {
    // Cleared so that posting a changed settlement recomputes the ICMS without booking
    // commitments.
    novo_acerto = false;
    form->AlteraRegistro(Q_Acerto);
  }
}

// Follows every post of a settlement. A new one books its commitments if it has none yet; then,
// new or changed, the note's ICMS is worked out again. An exception at any step leaves through the
// post and reaches the form's save.
void TF_NotaEntradaDetalhe::Q_AcertoAfterPost(TDataSet& ds) {
  // Read first: an item that is no number stops the save before the
  // commitments are booked.
  const std::set<double> escolhidas =
      NumerosDaLista(ds.FieldByName("NOTA_FISCAL_PRODUTOR")->AsString());
  TQuery* nota = F_NotaEntrada->MainTable;
  const Variant seq = nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
  const Variant acerto = ds.FieldByName("ID_ACERTO")->AsVariant();
  // Ties a commitment to both the note and this settlement. It captures locals by reference, so it
  // must not outlive this call.
  auto insere = [&](const Variant& empenho, const Variant& valor) {
    ExecutaSQL(kSqlInsereAdiantamentoNota, {{"sequencial_nota_entrada", seq},
                                            {"codigo_empenho", empenho},
                                            {"valor", valor},
                                            {"id_acerto", acerto}});
  };
  // Booked once: a new settlement is posted again when its lots are taken.
  if (novo_acerto && AbreQuery(kSqlAdiantamentosDoAcerto, {{"id_acerto", acerto}})->IsEmpty()) {
    // Order advances of 1000.00 and 500.00 give two rows with those values and codes, whatever the
    // settlement's own figure. An order without advances and a settlement figure of 800.00 give
    // one row of 800.00 under the default commitment.
    if (NumeroCampo(&ds, "VALOR_ADIANTAMENTO") > 0) {
      auto adiantamentos = AbreQuery(
          kSqlAdiantamentosOrdem,
          {{"id_ordem_compra_gado", ds.FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant()}});
      if (adiantamentos->IsEmpty())
        insere(F_NotaEntrada->Q_Parametros->FieldByName("EMPENHO_ADIANTAMENTO")->AsVariant(),
               ds.FieldByName("VALOR_ADIANTAMENTO")->AsVariant());
      for (adiantamentos->First(); !adiantamentos->Eof(); adiantamentos->Next())
        insere(adiantamentos->FieldByName("codigo_empenho")->AsVariant(),
               adiantamentos->FieldByName("valor")->AsVariant());
    }
    // Independent of the advance: a settlement with funrural and no advance books just this row.
    if (NumeroCampo(&ds, "VALOR_FUNRURAL") > 0)
      insere(F_NotaEntrada->Q_Parametros->FieldByName("EMPENHO_FUNRURAL")->AsVariant(),
             ds.FieldByName("VALOR_FUNRURAL")->AsVariant());
  }
  // Inside the settlement form's save: the row, its commitments and the
  // note's ICMS go together.
  ExecutaSQL(kSqlIcmsRecOrigem, {{"icms_rec_origem", Variant(IcmsOrigem(ds, escolhidas))},
                                 {"SEQUENCIAL_NOTA_ENTRADA", seq}});
}

double TF_NotaEntradaDetalhe::IcmsOrigem(TDataSet& acerto, const std::set<double>& escolhidas) {
  TQuery* nota = F_NotaEntrada->MainTable;
  const Variant seq = nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
  // The state comes from the note's farm, while the producer's notes below are searched by the
  // settlement's farm.
  auto uf =
      AbreQuery(kSqlUFPropriedade,
                {{"ID_PROPRIEDADE_RURAL", nota->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()}});
  auto regime =
      AbreQuery(kSqlRegimeEspecial,
                {{"CODIGO_ENTIDADE", acerto.FieldByName("CODIGO_ENTIDADE")->AsVariant()}});
  // Decided once, from the settlement's entity, and applied to all the species alike.
  const bool especial = NumeroCampo(regime.get(), "REGIME_ESPECIAL") != 0;
  double total = 0;
  auto especies = AbreQuery(kSqlEspeciesNota, {{"SEQUENCIAL_NOTA_ENTRADA", seq}});
  for (especies->First(); !especies->Eof(); especies->Next()) {
    auto q = AbreQuery(
        kSqlIcmsProdutor,
        {{"UF", uf->IsEmpty() ? Variant() : uf->FieldByName("UF")->AsVariant()},
         {"ID_ORDEM_COMPRA_GADO", acerto.FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant()},
         {"ID_PROPRIEDADE_RURAL", acerto.FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()},
         {"ID_ESPECIE_GADO", especies->FieldByName("ID_ESPECIE_GADO")->AsVariant()}});
    // Both sums are kept side by side so that the regime can pick one after the loop.
    double icms = 0, comDesconto = 0;
    for (q->First(); !q->Eof(); q->Next()) {
      // The filter works when the clerk listed notes; an empty set lets all of them through.
      if (!escolhidas.empty() &&
          !escolhidas.count(NumeroCampo(q.get(), "NUMERO_NOTA_FISCAL_PRODUTOR")))
        continue;
      // Already truncated to cents by the query, so the discount is taken from the truncated
      // amount.
      const double t = NumeroCampo(q.get(), "VALOR_ICMS");
      const double desconto = NumeroCampo(q.get(), "DESCONTO_ICMS");
      icms += t;
      // The discount is rounded note by note, not on the total, so the sum agrees with the notes
      // taken singly.
      comDesconto += desconto == 0 ? t : Arredonda(2, t - t * desconto / 100);
    }
    total += especial ? icms : comDesconto;
  }
  return total;
}

// Runs while the row is still there, since both keys are read from it. The commitments must go
// first: once the settlement is deleted, its ID_ACERTO can no longer be read from the dataset.
void TF_NotaEntradaDetalhe::Q_AcertoBeforeDelete(TDataSet& ds) {
  ExecutaSQL(kSqlExcluiAdiantamentosAcerto,
             {{"sequencial_nota_entrada", ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()},
              {"id_acerto", ds.FieldByName("ID_ACERTO")->AsVariant()}});
}

}  // namespace vorta
