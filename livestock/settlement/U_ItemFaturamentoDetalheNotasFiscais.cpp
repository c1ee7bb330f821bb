/*
 * Edits one fiscal note of a settlement, together with the species lines that make up its value.
 * The controls are bound to the current row of Q_AcertoNotaFiscal, which belongs to the item
 * screen, so the handlers here share that row and mostly write to it only while it is in edit. The
 * note type (J, C or P) drives AplicaTipoNota, which resets the row and picks the panels;
 * RegrasModelo then settles the access key and species from the document model. Species lines live
 * in their own query, tied to the settlement and the note. Saving and closing both go through
 * ConfereValorEspecies, and saving also updates the producer's note in the same transaction.
 */
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscais.h"

#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// The codes are this list's own, and the fiscal model stands in the label: code 5 is model 55 and
// code 6 is model 01. The rules below compare the row with 5 or 6, while the access key check is
// given 55.
const char* const kSqlDocumentoFiscal = R"sql(
SELECT 1 CODIGO, '1B - Nota Fiscal Avulsa' DESCRICAO FROM DUAL
UNION ALL SELECT 4, '04 - Nota Fiscal de Produtor' FROM DUAL
UNION ALL SELECT 5, '55 - Nota Fiscal Eletrônica' FROM DUAL
UNION ALL SELECT 6, '01 - Nota Fiscal Modelo 1' FROM DUAL
)sql";

// The left join keeps a line whose species has no matching row; its description is then null.
const char* const kSqlEspecies = R"sql(
SELECT C.ID_ACERTO_ESPECIE_COMPLEMENTO, C.ID_ACERTO, C.ID_ESPECIE_GADO, E.DESCRICAO DESCRICAO_ESPECIE, C.QUANTIDADE,
       C.VALOR_UNITARIO, C.VALOR_TOTAL, C.ID_ACERTO_NOTA_FISCAL
  FROM VORTA_PEC.ACERTO_ESPECIE_COMPLEMENTO C
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 WHERE C.ID_ACERTO = :ID_ACERTO AND C.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL
 ORDER BY C.ID_ACERTO_ESPECIE_COMPLEMENTO
)sql";

// The key is a bind, not a sequence call, because OnNewRecord has already put it in the row.
const char* const kSqlInsereEspecie = R"sql(
INSERT INTO VORTA_PEC.ACERTO_ESPECIE_COMPLEMENTO
  (ID_ACERTO_ESPECIE_COMPLEMENTO, ID_ACERTO, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,
   ID_ACERTO_NOTA_FISCAL)
VALUES (:ID_ACERTO_ESPECIE_COMPLEMENTO, :ID_ACERTO, :ID_ESPECIE_GADO, :QUANTIDADE, :VALOR_UNITARIO,
        :VALOR_TOTAL, :ID_ACERTO_NOTA_FISCAL)
)sql";

// The settlement and the note are left out of the SET list, so altering a line cannot move it to
// another note.
const char* const kSqlAlteraEspecie = R"sql(
UPDATE VORTA_PEC.ACERTO_ESPECIE_COMPLEMENTO
   SET ID_ESPECIE_GADO = :ID_ESPECIE_GADO, QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,
       VALOR_TOTAL = :VALOR_TOTAL
 WHERE ID_ACERTO_ESPECIE_COMPLEMENTO = :OLD_ID_ACERTO_ESPECIE_COMPLEMENTO
)sql";

const char* const kSqlExcluiEspecie = R"sql(
DELETE FROM VORTA_PEC.ACERTO_ESPECIE_COMPLEMENTO WHERE ID_ACERTO_ESPECIE_COMPLEMENTO = :OLD_ID_ACERTO_ESPECIE_COMPLEMENTO
)sql";

// A note stored without a model is read as code 4, so RegrasModelo gets a model to work with.
const char* const kSqlNotaFiscal = R"sql(
SELECT /*PRG# 3331*/ nf.numero_nota_fiscal_produtor "NotaFiscal", nf.serie, nf.base_calculo_icms, nf.aliquota_icms,
       nf.Valor_Total, nf.especie, nvl(nf.modelo_documento_fiscal,4) modelo_documento_fiscal, nf.chave_acesso,
       nf.data_emissao, nf.data_entrada
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR nf WHERE nf.id_nota_fiscal_produtor = :id_nota_fiscal_produtor
)sql";

// The order's producer's notes a settlement has not used yet.
const char* const kSqlPesquisaNota = R"sql(
SELECT /*PRG# 3331*/ N.ESPECIE "Espécie", N.SERIE "Série", N.NUMERO_NOTA_FISCAL_PRODUTOR "Nota Fiscal      ",
       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') "Data Emissão", TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY') "Data Entrada",
       TO_CHAR(N.VALOR_TOTAL, 'FM999G999G990D00') "Valor Total", N.MODELO_DOCUMENTO_FISCAL "Modelo Documento",
       N.ID_NOTA_FISCAL_PRODUTOR ID
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND NVL(N.COMPLEMENTO, 0) = 0
   AND NVL(N.ESPECIE, ' ') <> 'GTA'
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_NOTA_FISCAL A WHERE A.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR)
 ORDER BY 1
)sql";

const char* const kSqlPesquisaCategoriaEntrada = R"sql(
SELECT sequencial_categoria_entrada "Código", descricao "Descrição", nota_complemento "Categoria NF Complemento"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE VISIBILIDADE = 'F' AND ATIVA = 1
)sql";

// CategoriaPesquisada appends an "and" condition to this text and to the search above. Both must
// therefore end inside their WHERE clause; an ORDER BY added here would break the search by code.
const char* const kSqlPesquisaCategoriaComplemento = R"sql(
SELECT sequencial_categoria_entrada "Código", descricao "Descrição"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE nota_complemento = 1 AND ativa = 1
)sql";

// The line a category's own code adds to either search.
const char* const kSqlCategoriaDoCodigo = R"sql(
   and sequencial_categoria_entrada = :sequencial_categoria
)sql";

// All three columns are overwritten at each call, so the caller has to pass the values to keep as
// well as those that changed.
const char* const kSqlAtualizaNotaProdutor = R"sql(
UPDATE vorta_pec.nota_fiscal_produtor    SET modelo_documento_fiscal = :modelo_documento_fiscal, chave_acesso = :chave_acesso, especie = :especie  WHERE id_nota_fiscal_produtor = :id_nota_fiscal_produtor 
)sql";

}  // namespace

TF_ItemFaturamentoDetalheNotasFiscais::TF_ItemFaturamentoDetalheNotasFiscais(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes do Acerto - Notas Fiscais";
  // The item screen must exist before this form is built: its data source is read here without a
  // null test and bound to nearly every control.
  TDataSource* fonte = F_ItemFaturamentoDetalhe->DS_AcertoNotaFiscal;
  Q_documentoFiscal = QueryDaTela(this, "Q_documentoFiscal", kSqlDocumentoFiscal);
  DS_documentoFiscal = FonteDe(this, "DS_documentoFiscal", Q_documentoFiscal);
  Q_NotaFiscal = QueryDaTela(this, "Q_NotaFiscal", kSqlNotaFiscal);
  Q_AcertoEspecieComplemento = QueryDaTela(this, "Q_AcertoEspecieComplemento", kSqlEspecies);
  Q_AcertoEspecieComplemento->SetFieldType("DESCRICAO_ESPECIE", ftString, 100);
  AtualizacaoDaQuery(this, "Upd_AcertoEspecieComplemento", Q_AcertoEspecieComplemento,
                     {.InsertSQL = kSqlInsereEspecie,
                      .ModifySQL = kSqlAlteraEspecie,
                      .DeleteSQL = kSqlExcluiEspecie});
  // Fills a new line's key and its two parents. The key is drawn when the line is begun, so an
  // abandoned line leaves a gap in the sequence. The parents come from the current settlement and
  // note; without them the line would not match the filter of kSqlEspecies and would vanish at the
  // next reopening.
  Q_AcertoEspecieComplemento->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_ACERTO_ESPECIE_COMPLEMENTO")
        ->SetValue(Variant(ProximoSequencial("vorta_pec.sq_acerto_especie_complemento")));
    ds.FieldByName("ID_ACERTO")
        ->SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
    ds.FieldByName("ID_ACERTO_NOTA_FISCAL")
        ->SetValue(
            F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL")
                ->AsVariant());
  };
  DS_AcertoEspecieComplemento =
      FonteDe(this, "DS_AcertoEspecieComplemento", Q_AcertoEspecieComplemento);

  cxDBRadioTipoNota = make<TcxDBRadioGroup>(this, "cxDBRadioTipoNota", this);
  cxDBRadioTipoNota->Items.SetItems({"Terceiro       ", "Terceiro Complemento", "Própria"});
  // Paired by position with the captions above: J is Terceiro, C is Terceiro Complemento and P is
  // Própria. Reordering one list without the other would store the wrong type.
  cxDBRadioTipoNota->Values.SetItems({"J", "C", "P"});
  cxDBRadioTipoNota->bind(fonte, "TIPO_NOTA");
  // The type is posted at the click: the rules of the type read it from the row.
  cxDBRadioTipoNota->OnClick = [this](TObject*) {
    cxDBRadioTipoNota->DataLink().UpdateRecord();
    AplicaTipoNota(true);
  };
  Rotulo(this, "lblModelo", this, "Modelo Documento");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", this);
  DBLookupComboBox1->bind(fonte, "MODELO_DOCUMENTO_FISCAL");
  DBLookupComboBox1->ListSource = DS_documentoFiscal;
  DBLookupComboBox1->KeyField = "CODIGO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  // The rules read the model the clerk picked: the row takes it first.
  DBLookupComboBox1->OnCloseUp = [this](TObject*) {
    TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
    if (nota->Editing())
      nota->FieldByName("MODELO_DOCUMENTO_FISCAL")->SetValue(DBLookupComboBox1->KeyValue());
    RegrasModelo();
  };
  DBLookupComboBox1->OnExit = [this](TObject*) { RegrasModelo(); };
  struct Campo {
    TDBEdit** edit;
    const char* nome;
    const char* rotulo;
    const char* campo;
  };
  // Each entry holds the address of a member pointer, so the loop both creates the edit and
  // assigns the member. Code further down uses DBEditNumero and DBEditValor and has to stay after
  // this loop.
  for (const Campo& c : {Campo{&DBEditNumero, "DBEditNumero", "Nota Fiscal", "NUMERO_NOTA"},
                         Campo{&DBEditSerie, "DBEditSerie", "Série", "SERIE"},
                         Campo{&DBEditEspecie, "DBEditEspecie", "Espécie", "ESPECIE"},
                         Campo{&DBEditValor, "DBEditValor", "Valor", "VALOR"}}) {
    Rotulo(this, std::string("lbl") + c.nome, this, c.rotulo);
    *c.edit = CampoDB(this, c.nome, this, fonte, c.campo);
  }
  SpeedButtonPesquisaNota =
      Botao(this, "SpeedButtonPesquisaNota", this, "", "Pesquisa Nota do Produtor");
  SpeedButtonPesquisaNota->OnClick = [this](TObject*) { PesquisaNotaProdutor(); };
  LigaF3(DBEditNumero, SpeedButtonPesquisaNota);
  pnlIcms = Painel(this, "pnlIcms", this);
  Rotulo(this, "lblBase", pnlIcms, "Base ICMS");
  DBEditBase = CampoDB(this, "DBEditBase", pnlIcms, fonte, "BASE_ICMS");
  Rotulo(this, "lblAliquota", pnlIcms, "% ICMS");
  DBEditAliquota = CampoDB(this, "DBEditAliquota", pnlIcms, fonte, "ALIQUOTA_ICMS");
  for (TDBEdit* e : {DBEditBase, DBEditValor}) {
    const std::string campo = e == DBEditBase ? "BASE_ICMS" : "VALOR";
    // Offers the suggested complement value when the clerk enters an amount that is still zero,
    // for types other than J. With VALOR at 0 on a C note the suggestion is written; with 150.00
    // already there, nothing changes. The field name is captured by value because the loop's
    // string is gone when the event fires.
    e->OnEnter = [campo](TObject*) {
      TQuery* n = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
      if (n->FieldByName("TIPO_NOTA")->AsString() == "J" || NumeroCampo(n, campo.c_str()) != 0)
        return;
      n->FieldByName(campo)->SetValue(Variant(F_FaturamentoDetalhe->vValorsugeridoNFComplemento(
          NumeroCampo(F_FaturamentoDetalhe->Q_Acerto, "ID_ACERTO"))));
    };
  }
  pnlDatas = Painel(this, "pnlDatas", this);
  Rotulo(this, "lblEmissao", pnlDatas, "Data Emissão");
  DBEditEmissao = CampoDB(this, "DBEditEmissao", pnlDatas, fonte, "DATA_EMISSAO");
  Rotulo(this, "lblEntrada", pnlDatas, "Data Entrada");
  DBEditEntrada = CampoDB(this, "DBEditEntrada", pnlDatas, fonte, "DATA_ENTRADA");
  pnlChave = Painel(this, "pnlChave", this);
  Rotulo(this, "lblChave", pnlChave, "Chave de Acesso");
  DBEdit10ChaveAcesso = CampoDB(this, "DBEdit10ChaveAcesso", pnlChave, fonte, "CHAVE_ACESSO");
  DBEdit10ChaveAcesso->OnExit = [this](TObject* s) { DBEdit10ChaveAcessoExit(s); };
  pnlCategoria = Painel(this, "pnlCategoria", this);
  Rotulo(this, "lblCategoria", pnlCategoria, "Categoria");
  DBEditCategoria = CampoDB(this, "DBEditCategoria", pnlCategoria, fonte, "CATEGORIA_NOTA_PROPRIA");
  pnlCategoriaComplemento = Painel(this, "pnlCategoriaComplemento", this);
  Rotulo(this, "lblCategoriaComplemento", pnlCategoriaComplemento, "Categoria Complemento");
  DBEditCategoriaComplemento = CampoDB(this, "DBEditCategoriaComplemento", pnlCategoriaComplemento,
                                       fonte, "CATEGORIA_COMPLEMENTO");
  SpeedButtonCategoria =
      Botao(this, "SpeedButtonCategoria", pnlCategoria, "", "Pesquisa Categoria");
  SpeedButtonCategoriaComplemento = Botao(this, "SpeedButtonCategoriaComplemento",
                                          pnlCategoriaComplemento, "", "Pesquisa Categoria");
  // Each category's description beside its code, as its exit fills it.
  DBTextCategoria = TextoDB(this, "DBTextCategoria", pnlCategoria, fonte, "descricao_categoria");
  DBTextCategoriaComplemento = TextoDB(this, "DBTextCategoriaComplemento", pnlCategoriaComplemento,
                                       fonte, "desc_categoria_complemento");
  SpeedButtonCategoria->OnClick = [this](TObject*) {
    // Code 0 asks for the search text without opening anything. The temporary query lasts until
    // the whole call returns, so its text stays valid while the search window is in use.
    PesquisaCategoria(DBEditCategoria, qPesquisaCategoriaEntrada(0)->SQL.Text(), 3);
  };
  SpeedButtonCategoriaComplemento->OnClick = [this](TObject*) {
    // Its search has two columns: the description is the last.
    PesquisaCategoria(DBEditCategoriaComplemento, qPesquisaCategoriaComplemento(0)->SQL.Text(), 2);
  };
  DBEditCategoria->OnExit = [this](TObject*) {
    DescricaoCategoria(DBEditCategoria, "descricao_categoria", false);
  };
  DBEditCategoriaComplemento->OnExit = [this](TObject*) {
    DescricaoCategoria(DBEditCategoriaComplemento, "desc_categoria_complemento", true);
  };
  for (auto [edit, botao] :
       {std::pair{DBEditCategoria, SpeedButtonCategoria},
        std::pair{DBEditCategoriaComplemento, SpeedButtonCategoriaComplemento}})
    edit->OnKeyDown = [botao = botao](TObject*, Word& key, TShiftState) {
      if (key == VK_RETURN && botao->Enabled()) botao->Click();
    };
  GroupBoxEspecies = Grupo(this, "GroupBoxEspecies", this, "Espécies que serão complementadas");
  cxGrdEspeciesComplementoDBTableView1 =
      Grade(this, "cxGrdEspeciesComplemento", GroupBoxEspecies, DS_AcertoEspecieComplemento,
            &cxGrdEspeciesComplemento);
  // Lines are changed through F_Especie, not in the grid cells.
  cxGrdEspeciesComplementoDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] :
       {std::pair{"ID_ESPECIE_GADO", "Espécie"}, std::pair{"DESCRICAO_ESPECIE", "Descrição"},
        std::pair{"QUANTIDADE", "Quantidade"}, std::pair{"VALOR_UNITARIO", "Valor Unitário"},
        std::pair{"VALOR_TOTAL", "Valor Total"}})
    Coluna(cxGrdEspeciesComplementoDBTableView1, campo, titulo);
  // The clerk makes the species add up to the note's value: the footer
  // gives their sums.
  cxGrdEspeciesComplementoDBTableView1->OptionsView.Footer = true;
  cxGrdEspeciesComplementoDBTableView1->DataController.FooterSummaryItems = {
      {"QUANTIDADE", skSum, ""}, {"VALOR_TOTAL", skSum, "##,###,##0.00"}};
  // Set at each opening, so the formats also hold after ReabreEspecies closes and reopens the
  // query.
  Q_AcertoEspecieComplemento->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
  };
  SpeedButtonInclui = Botao(this, "SpeedButtonInclui", GroupBoxEspecies, "", "Inclui Espécie");
  SpeedButtonAltera = Botao(this, "SpeedButtonAltera", GroupBoxEspecies, "", "Altera Espécie");
  SpeedButtonExclui = Botao(this, "SpeedButtonExclui", GroupBoxEspecies, "", "Exclui Espécie");
  SpeedButtonInclui->OnClick = [this](TObject*) {
    TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
    // The note is posted before a line is made for it, so the line does not hang on a row that is
    // still pending. Edit then puts the row back in the state RegrasModelo and AplicaTipoNota
    // require before they write.
    if (nota->Editing()) {
      nota->Post();
      nota->Edit();
    }
    F_Especie->NovoRegistro(Q_AcertoEspecieComplemento);
    ReabreEspecies();
  };
  SpeedButtonAltera->OnClick = [this](TObject*) {
    if (Q_AcertoEspecieComplemento->IsEmpty()) return;
    F_Especie->AlteraRegistro(Q_AcertoEspecieComplemento);
    ReabreEspecies();
  };
  SpeedButtonExclui->OnClick = [this](TObject*) {
    if (!Q_AcertoEspecieComplemento->IsEmpty())
      F_Especie->ExcluiRegistro(Q_AcertoEspecieComplemento);
  };
  F_Especie = make<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento>(
      this, "F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento");
  FirstTabField = DBEditNumero;
}

// Prepares the form for the row the item screen has already put in insert or edit. The type rules
// run after the category is filled in, and the species are opened last, by the note's two keys.
void TF_ItemFaturamentoDetalheNotasFiscais::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // Lowered at each showing, because a flag left from an earlier cancel would make FormClose skip
  // the value check.
  vSaiuSemGravar = false;
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  const bool existente = nota->State() == dsEdit;
  // A row in dsEdit is a note that already exists, and its controls are disabled; a row being
  // inserted gets them enabled. B_Sair is enabled again afterwards so that there is a way out in
  // both cases.
  HabilitaControles(this, !existente);
  B_Sair->SetEnabled(true);
  if (nota->Editing()) {
    // The own note's category starts as the one on the settlement screen, and its description is
    // taken from the label there, without a query.
    nota->FieldByName("CATEGORIA_NOTA_PROPRIA")
        ->SetValue(Variant(F_FaturamentoDetalhe->CategoriaEntrada()));
    nota->FieldByName("descricao_categoria")
        ->SetValue(Variant(F_FaturamentoDetalhe->lblDescricaoCategoria->Caption));
  }
  Q_documentoFiscal->Close();
  Q_documentoFiscal->Open();
  AplicaTipoNota(false);
  Q_AcertoEspecieComplemento->Close();
  Q_AcertoEspecieComplemento->ParamByName("ID_ACERTO")
      .SetValue(nota->FieldByName("ID_ACERTO")->AsVariant());
  Q_AcertoEspecieComplemento->ParamByName("ID_ACERTO_NOTA_FISCAL")
      .SetValue(nota->FieldByName("ID_ACERTO_NOTA_FISCAL")->AsVariant());
  Q_AcertoEspecieComplemento->Open();
}

// The species in their key order, on the one just saved: an added row
// would otherwise stand where the cursor was.
void TF_ItemFaturamentoDetalheNotasFiscais::ReabreEspecies() {
  TQuery* q = Q_AcertoEspecieComplemento;
  // A line still being edited is left alone, since closing the query would take the row away from
  // under the edit.
  if (q->Editing()) return;
  // The key is read before Close, while the row is still there. With no lines it stays null and
  // the Locate is skipped.
  const Variant atual =
      q->IsEmpty() ? Variant() : q->FieldByName("ID_ACERTO_ESPECIE_COMPLEMENTO")->AsVariant();
  q->Close();
  q->Open();
  if (!atual.IsNull()) q->Locate("ID_ACERTO_ESPECIE_COMPLEMENTO", atual);
}

// Applies the rules of the note type. The visibility and read-only part runs in any state; the
// rest needs the row in edit, because it resets the note's figures. Escolhido is true when the
// clerk clicked a type and false when the form is being shown, and it matters only for type J or a
// blank type.
void TF_ItemFaturamentoDetalheNotasFiscais::AplicaTipoNota(bool Escolhido) {
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  const std::string tipo = nota->FieldByName("TIPO_NOTA")->AsString();
  // A row without a type yet is treated as J.
  const bool terceiro = tipo == "J" || tipo.empty();
  // A third party's number, series and amounts come from PesquisaNotaProdutor, so they are not
  // typed; the search button is shown for the same type.
  for (TDBEdit* e : {DBEditNumero, DBEditSerie, DBEditBase, DBEditAliquota, DBEditValor})
    e->ReadOnly = terceiro;
  SpeedButtonPesquisaNota->SetVisible(terceiro);
  GroupBoxEspecies->SetVisible(false);
  pnlCategoria->SetVisible(false);
  pnlCategoriaComplemento->SetVisible(false);
  GroupBoxEspecies->Caption = "Espécies que serão complementadas";
  pnlIcms->SetVisible(true);
  // An own note locks its drawn number; any other type gives it back.
  for (TDBEdit* e : {DBEditNumero, DBEditSerie, DBEdit10ChaveAcesso}) e->SetEnabled(true);
  if (!nota->Editing()) return;
  // Changing the type discards what was entered for the previous one. The zeros also matter later:
  // they are what lets the OnEnter of the base and value fields offer a suggestion.
  for (const char* c : {"SERIE", "NUMERO_NOTA", "VALOR", "BASE_ICMS", "ALIQUOTA_ICMS"})
    nota->FieldByName(c)->SetValue(std::string(c) == "SERIE" ? Variant("") : Variant(0));
  // The note's document species comes with its model, or with the own
  // numbering; only a complement's is the clerk's to type.
  DBEditEspecie->SetEnabled(tipo == "C");
  if (terceiro) {
    pnlDatas->SetVisible(false);
    pnlChave->SetVisible(false);
    // The model waits for the clerk's choice of the type or of the
    // producer's note, which gives it.
    DBLookupComboBox1->SetEnabled(Escolhido);
    return;
  }
  // The dates are copied from the settlement screen. Text that is not a valid date leaves the
  // row's field as it was.
  TDateTime emissao{}, entrada{};
  if (TryStrToDate(F_FaturamentoDetalhe->cxDateEdit1->Text(), emissao))
    nota->FieldByName("DATA_EMISSAO")->SetValue(Variant(emissao));
  if (TryStrToDate(F_FaturamentoDetalhe->cxDateEdit2->Text(), entrada))
    nota->FieldByName("DATA_ENTRADA")->SetValue(Variant(entrada));
  // RegrasModelo reads the model from the row, so the default goes in first. For type C, code 4
  // yields species NFP and an empty key; for type P the call returns at once.
  nota->FieldByName("MODELO_DOCUMENTO_FISCAL")->SetValue(Variant(4));
  RegrasModelo();
  pnlDatas->SetVisible(true);
  // Must follow RegrasModelo, which hides this panel for code 4. The key field inside stays
  // disabled until code 5 is chosen.
  pnlChave->SetVisible(true);
  DBEdit10ChaveAcesso->SetEnabled(false);
  DBLookupComboBox1->SetEnabled(true);
  GroupBoxEspecies->SetVisible(true);
  if (tipo == "C") {
    pnlCategoriaComplemento->SetVisible(true);
    // A complement category already in the row is kept; only a null one takes the default from the
    // parameters. Setting the field does not fire the exit event, so OnExit is called by hand to
    // fill in the description.
    if (nota->FieldByName("CATEGORIA_COMPLEMENTO")->IsNull()) {
      nota->FieldByName("CATEGORIA_COMPLEMENTO")
          ->SetValue(F_FaturamentoDetalhe->Q_Parametros->FieldByName("CATEGORIA_COMPLEMENTO")
                         ->AsVariant());
      DBEditCategoriaComplemento->OnExit(DBEditCategoriaComplemento);
    }
  } else {
    // One number drawn for the own note: the species and series come with it.
    const TNotaEntrada proxima = F_FaturamentoDetalhe->proximoNumeroNotaEntradaEspecieSerie();
    nota->FieldByName("ESPECIE")->SetValue(Variant(proxima.especie));
    nota->FieldByName("SERIE")->SetValue(Variant(proxima.serie));
    nota->FieldByName("NUMERO_NOTA")->SetValue(Variant(proxima.numero_nota));
    // RegrasModelo does not handle type P, so the own note's model and species are settled here:
    // code 5 and NFe replace the default of 4 set above.
    nota->FieldByName("MODELO_DOCUMENTO_FISCAL")->SetValue(Variant(5));
    nota->FieldByName("ESPECIE")->SetValue(Variant("NFe"));
    GroupBoxEspecies->Caption = "Itens";
    pnlCategoria->SetVisible(true);
    DBEditNumero->SetEnabled(false);
    DBEditSerie->SetEnabled(false);
    DBEdit10ChaveAcesso->SetEnabled(false);
    pnlIcms->SetVisible(false);
  }
  // For type P the category panel is visible and takes the focus. For type C it is hidden, so the
  // focus falls to the note number.
  if (DBEditCategoria->CanFocus())
    DBEditCategoria->SetFocus();
  else if (DBEditNumero->CanFocus())
    DBEditNumero->SetFocus();
}

// Brings the access key and the species in line with the document model in the row. It acts on
// types J and C while the row is in edit. Callers must write the model to the row first, as the
// combo box itself is not read.
void TF_ItemFaturamentoDetalheNotasFiscais::RegrasModelo() {
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  const std::string tipo = nota->FieldByName("TIPO_NOTA")->AsString();
  if (tipo != "J" && tipo != "C") return;
  if (!nota->Editing()) return;
  const double modelo = NumeroCampo(nota, "MODELO_DOCUMENTO_FISCAL");
  if (modelo == 5) {
    pnlChave->SetVisible(true);
    DBEdit10ChaveAcesso->SetEnabled(true);
    // For a third party's note the key is the one PesquisaNotaProdutor kept from the producer's
    // note. A complement has no such source, so its key is left for the clerk to type.
    if (tipo == "J") nota->FieldByName("CHAVE_ACESSO")->SetValue(Variant(vChaveAcessoNFP));
    nota->FieldByName("ESPECIE")->SetValue(Variant("NFe"));
    if (DBEdit10ChaveAcesso->CanFocus()) DBEdit10ChaveAcesso->SetFocus();
    return;
  }
  // Every model but code 5 goes without an access key, so one left from an earlier choice is
  // removed from the row as well as hidden.
  nota->FieldByName("CHAVE_ACESSO")->SetValue(Variant());
  DBEdit10ChaveAcesso->SetEnabled(false);
  pnlChave->SetVisible(false);
  // Code 6 gives NF; what remains, such as codes 1 and 4, gives NFP.
  nota->FieldByName("ESPECIE")->SetValue(Variant(modelo == 6 ? "NF" : "NFP"));
}

// Lets the clerk pick one of the order's producer notes and copies it into the settlement's row.
// The model and the remembered key must both be in place before the closing call to RegrasModelo,
// which depends on them.
void TF_ItemFaturamentoDetalheNotasFiscais::PesquisaNotaProdutor() {
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  // The 8 is the position of the ID column in the search, and that column's value is what comes
  // back. Adding or moving columns in kSqlPesquisaNota means changing this number.
  const Variant escolhido =
      F_PesquisaGlobal5->Open(kSqlPesquisaNota, 8, "", pgWordSearch, 1, 1,
                              {{"ID_ORDEM_COMPRA_GADO", F_FaturamentoDetalhe->OrdemCompra()}});
  if (!nota->Editing()) nota->Edit();
  // Leaving the search without a choice clears the number, species and series and zeroes the
  // amounts, so figures of a note picked earlier do not linger.
  if (escolhido.IsNull()) {
    for (const char* c : {"NUMERO_NOTA", "ESPECIE", "SERIE"})
      nota->FieldByName(c)->SetValue(Variant());
    for (const char* c : {"BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"})
      nota->FieldByName(c)->SetValue(Variant(0));
    return;
  }
  auto q = AbreQuery(kSqlNotaFiscal, {{"id_nota_fiscal_produtor", escolhido}});
  nota->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->SetValue(escolhido);
  nota->FieldByName("NUMERO_NOTA")->SetValue(q->FieldByName("NotaFiscal")->AsVariant());
  nota->FieldByName("SERIE")->SetValue(q->FieldByName("serie")->AsVariant());
  nota->FieldByName("BASE_ICMS")->SetValue(q->FieldByName("base_calculo_icms")->AsVariant());
  nota->FieldByName("ALIQUOTA_ICMS")->SetValue(q->FieldByName("aliquota_icms")->AsVariant());
  nota->FieldByName("VALOR")->SetValue(q->FieldByName("Valor_Total")->AsVariant());
  nota->FieldByName("ESPECIE")->SetValue(q->FieldByName("especie")->AsVariant());
  nota->FieldByName("MODELO_DOCUMENTO_FISCAL")
      ->SetValue(q->FieldByName("modelo_documento_fiscal")->AsVariant());
  nota->FieldByName("DATA_EMISSAO")->SetValue(q->FieldByName("data_emissao")->AsVariant());
  nota->FieldByName("DATA_ENTRADA")->SetValue(q->FieldByName("data_entrada")->AsVariant());
  // Kept aside and not written to the row here, because whether the note carries a key depends on
  // the model. RegrasModelo copies it for code 5 and clears the row's key otherwise.
  vChaveAcessoNFP = q->FieldByName("chave_acesso")->AsString();
  DBLookupComboBox1->SetEnabled(true);
  // This also replaces the species copied above: a note with code 4 ends as NFP, whatever species
  // the producer's note had.
  RegrasModelo();
}

// Checks a typed access key and takes the series, number, model and species from it. An empty key
// is accepted without a check, since not every model has one.
void TF_ItemFaturamentoDetalheNotasFiscais::DBEdit10ChaveAcessoExit(TObject*) {
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  const std::string chave = Trim(nota->FieldByName("CHAVE_ACESSO")->AsString());
  if (chave.empty()) return;
  TDateTime emissao(nota->FieldByName("DATA_EMISSAO")->AsFloat());
  // An empty result means the key passed. The check is made for model 55 with the row's issue
  // date, so the date should be right before the key is left.
  const std::string erro = ValidaChaveAcesso(chave, 0, "", "", 0, 0, 55, emissao);
  if (!erro.empty()) {
    MessageDlg(erro, mtError, {mbOK});
    DBEdit10ChaveAcesso->SetFocus();
    // EAbort ends the exit without a second message, as the reason has just been shown, and keeps
    // the lines below from cutting up a bad key.
    throw EAbort();
  }
  nota->FieldByName("MODELO_DOCUMENTO_FISCAL")->SetValue(Variant(5));
  // Counting from zero, the series takes positions 22 to 24 of the key and the number 25 to 33.
  // This relies on the check above, because substr throws when the start lies past the end of the
  // text.
  const std::string serie = chave.substr(22, 3);
  const double numeroSerie = TextoParaValor(serie, -1);
  // Leading zeros are dropped from a numeric series, so "001" becomes "1". Text that does not
  // convert gives -1 and is stored as it stands. The number below keeps its nine digits, zeros
  // included.
  nota->FieldByName("SERIE")->SetValue(
      Variant(numeroSerie >= 0 ? FormatFloat("0", numeroSerie) : serie));
  nota->FieldByName("NUMERO_NOTA")->SetValue(Variant(chave.substr(25, 9)));
  nota->FieldByName("ESPECIE")->SetValue(Variant("NFe"));
}

// Tells whether the species lines add up to the note's value, and warns the clerk when they do
// not. Both B_GravaClick and FormClose stop on false. Other types than C and P, and notes without
// a positive value, pass without a look at the lines.
bool TF_ItemFaturamentoDetalheNotasFiscais::ConfereValorEspecies() {
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  const std::string tipo = nota->FieldByName("TIPO_NOTA")->AsString();
  if ((tipo != "C" && tipo != "P") || !(NumeroCampo(nota, "VALOR") > 0)) return true;
  double soma = 0;
  bool vazio = Q_AcertoEspecieComplemento->IsEmpty();
  for (Q_AcertoEspecieComplemento->First(); !Q_AcertoEspecieComplemento->Eof();
       Q_AcertoEspecieComplemento->Next())
    soma += NumeroCampo(Q_AcertoEspecieComplemento, "VALOR_TOTAL");
  // Both sides are rounded to two places because sums of doubles drift: 0.1 plus 0.2 is not
  // exactly 0.3, yet both round to 0.30. A note with a value and no lines fails.
  if (!vazio && Arredonda(2, soma) == Arredonda(2, NumeroCampo(nota, "VALOR"))) return true;
  Application().MessageBox(
      "Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em " +
          GroupBoxEspecies->Caption + "\rVerifique!",
      "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

void TF_ItemFaturamentoDetalheNotasFiscais::atualizaNotafiscalProdutor(
    const std::string& chave_Acesso, const std::string& especie, double modelo_documento,
    double id_nota_fiscal_produtor) {
  ExecutaSQL(kSqlAtualizaNotaProdutor,
             {{"modelo_documento_fiscal", Variant(modelo_documento)},
              {"chave_acesso", Variant(chave_Acesso)},
              {"especie", Variant(especie)},
              {"id_nota_fiscal_produtor", Variant(id_nota_fiscal_produtor)}});
}

// Saves the note after two checks that come before any write: the species total and, for a
// complement, the order of the dates. Equal issue and entry dates pass.
void TF_ItemFaturamentoDetalheNotasFiscais::B_GravaClick(TObject* Sender) {
  if (!ConfereValorEspecies()) return;
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  if (nota->FieldByName("TIPO_NOTA")->AsString() == "C" &&
      nota->FieldByName("DATA_ENTRADA")->AsFloat() < nota->FieldByName("DATA_EMISSAO")->AsFloat()) {
    MessageDlg("Data da Emissão é maior do que a data de Entrada! ", mtError, {mbOK});
    throw EAbort();
  }
  // The producer's note takes the key and kind with the note's save, in
  // its transaction (the save commits it with the note, or rolls it back);
  // a save that stops before writing leaves the producer's note as it was.
  TDatabase& banco = *nota->Database();
  // Remembers whether the transaction was begun here. One that was already open belongs to the
  // caller, and this method neither commits it nor rolls it back itself.
  const bool abriu = !banco.InTransaction();
  if (abriu) banco.StartTransaction();
  try {
    // A hidden key panel means the model has no key, so an empty one is sent whatever the edit
    // still holds.
    atualizaNotafiscalProdutor(pnlChave->Visible() ? DBEdit10ChaveAcesso->Text() : std::string(),
                               nota->FieldByName("ESPECIE")->AsString(),
                               NumeroCampo(nota, "MODELO_DOCUMENTO_FISCAL"),
                               NumeroCampo(nota, "ID_NOTA_FISCAL_PRODUTOR"));
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    // The state is asked again because the inherited save may have ended the transaction before it
    // threw.
    if (abriu && banco.InTransaction()) banco.Rollback();
    throw;
  }
  // Reached when the inherited save returns normally. If the transaction begun here is still open,
  // the save did not commit, so the update of the producer's note is undone.
  if (abriu && banco.InTransaction()) banco.Rollback();
}

// Leaves without saving. The row's changes are cancelled and the flag is raised before the
// inherited click, so that a close it leads to finds the flag set and does not hold the clerk back
// over unbalanced lines.
void TF_ItemFaturamentoDetalheNotasFiscais::B_SairClick(TObject* Sender) {
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  if (nota->Editing()) nota->Cancel();
  vSaiuSemGravar = true;
  TF_DetailGrid5::B_SairClick(Sender);
}

// Keeps the form open, through caNone, while the species do not add up, unless the clerk left by
// B_Sair. This covers closings that did not pass through the check in B_GravaClick.
void TF_ItemFaturamentoDetalheNotasFiscais::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!vSaiuSemGravar && !ConfereValorEspecies()) {
    Action = caNone;
    return;
  }
  // Forgotten at closing, or the next third party's note with code 5 could receive this note's
  // key.
  vChaveAcessoNFP.clear();
  TF_DetailGrid5::FormClose(Sender, Action);
}

Owned<TQuery> TF_ItemFaturamentoDetalheNotasFiscais::qPesquisaCategoriaEntrada(
    double sequencial_categoria) {
  return CategoriaPesquisada(kSqlPesquisaCategoriaEntrada, sequencial_categoria);
}

Owned<TQuery> TF_ItemFaturamentoDetalheNotasFiscais::qPesquisaCategoriaComplemento(
    double sequencial_categoria) {
  return CategoriaPesquisada(kSqlPesquisaCategoriaComplemento, sequencial_categoria);
}

// The search's text alone for code 0; the category of the code, open,
// for any other.
Owned<TQuery> TF_ItemFaturamentoDetalheNotasFiscais::CategoriaPesquisada(
    const char* Sql, double sequencial_categoria) {
  if (sequencial_categoria == 0) return NovaQuery(Sql);
  return AbreQuery(std::string(Sql) + kSqlCategoriaDoCodigo,
                   {{"sequencial_categoria", Variant(sequencial_categoria)}});
}

// Runs a category search for one of the two category edits and stores the chosen code in that
// edit's field. Without a choice, the code and description stay as they were.
void TF_ItemFaturamentoDetalheNotasFiscais::PesquisaCategoria(TDBEdit* Edit, const std::string& Sql,
                                                              int CampoPadrao) {
  // The 1 is the position of the code column, which comes first in both category searches.
  const Variant escolhido = F_PesquisaGlobal5->Open(Sql, 1, "", pgWordSearch, 2, CampoPadrao);
  if (escolhido.IsNull()) return;
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  // A row being inserted or edited is already writable, so only a browsed one is put in edit.
  if (nota->State() == dsBrowse) nota->Edit();
  Edit->Field()->SetValue(escolhido);
  // Writing the field from code does not fire the exit event, so it is called here to bring the
  // description up to date. The handler is assigned in the constructor for both edits.
  Edit->OnExit(Edit);
}

void TF_ItemFaturamentoDetalheNotasFiscais::DescricaoCategoria(TDBEdit* Edit, const char* Campo,
                                                               bool Complemento) {
  const double codigo = ValorOuZero(Edit->Field()->Value());
  // Beyond saving a lookup, this return is needed: for code 0 the search functions give back a
  // query that is not open, and there would be no row to read.
  if (codigo == 0) return;
  auto q = Complemento ? qPesquisaCategoriaComplemento(codigo) : qPesquisaCategoriaEntrada(codigo);
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  if (nota->State() == dsBrowse) nota->Edit();
  // A code the search does not find, such as an inactive category, keeps its place in the row but
  // gets a null description. The column is read by the alias both searches give it, so that alias
  // must stay the same in the two texts.
  nota->FieldByName(Campo)->SetValue(q->IsEmpty() ? Variant()
                                                  : q->FieldByName("Descrição")->AsVariant());
}

}  // namespace vorta
