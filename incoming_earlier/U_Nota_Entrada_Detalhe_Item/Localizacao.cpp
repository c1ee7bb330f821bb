// Where an item's new assets go and what identifies each: the locations by
// cost object (how many of the item's assets each cost object takes, handed
// to the assets when the form closes) and the serial and plate numbers of
// the asset rows the database made. Both are written row by row at once.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "incoming/RotinasBemItemEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

using tributos_item::EmEdicao;
using tributos_item::kSqlPesquisaObjetoCusto;

// The inner join lists a location when its cost object exists. DistribuiBensLocalizacao walks the
// rows in this id order, so the order decides which cost object takes the first assets. DESCRICAO
// comes from the joined table and is absent from the insert and update statements below.
constexpr const char* kSqlLocalizacao = R"sql(
SELECT /*PRG #1757*/ L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA, L.CODIGO_OBJETO_CUSTO,
       L.QUANTIDADE, O.DESCRICAO
  FROM VORTA_FIS.LOCALIZACAO_BEM L, VORTA_GER.OBJETO_CUSTO O
 WHERE O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO
   AND L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY L.ID_LOCALIZACAO_BEM
)sql";

constexpr const char* kSqlInsereLocalizacao = R"sql(
INSERT INTO VORTA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE)
VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE)
)sql";

// The item of a location is set on insert and not touched here; a correction changes the cost
// object or the quantity of the same row.
constexpr const char* kSqlAlteraLocalizacao = R"sql(
UPDATE VORTA_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, QUANTIDADE = :QUANTIDADE
 WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM
)sql";

constexpr const char* kSqlExcluiLocalizacao = R"sql(
DELETE FROM VORTA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM
)sql";

// An SUM over no rows still returns one row, holding null. SomaLocalizacoes relies on that to tell
// an item without locations from one whose quantities add up to zero.
constexpr const char* kSqlSomaLocalizacoes = R"sql(
SELECT /*PRG #1757*/ SUM(QUANTIDADE) QUANTIDADE FROM VORTA_FIS.LOCALIZACAO_BEM
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

// The fixed order makes the distribution repeatable: with unchanged rows, the same assets go to
// the same cost objects at a later closing.
constexpr const char* kSqlBensDoItem = R"sql(
SELECT /*PRG #1757*/ ID_BEM FROM VORTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY ID_BEM
)sql";

constexpr const char* kSqlObjetoCustoDoBem = R"sql(
 update /*PRG #1757*/ vorta_fis.bem
    set codigo_objeto_custo = :codigo_objeto_custo
  where id_bem = :id_bem
)sql";

// A cached change written and made final at once.
void GravaAgora(TQuery* q) {
  // If the write throws, CommitUpdates is not reached and the change stays pending in the query's
  // cache instead of being taken as stored.
  NaTransacao(*q->Database(), [q] { q->ApplyUpdates(); });
  q->CommitUpdates();
}

}  // namespace

// Builds both pages with queries of their own, so the item's data source is not used. The queries
// are not opened here: ReabreLocalizacoes and ReabreSeriePlaca give them the current item first.
void TF_Nota_Entrada_Detalhe_Item::ConstroiLocalizacaoSeriePlaca(TDataSource*) {
  Q_Localizacao_Bem = QueryDaTela(this, "Q_Localizacao_Bem", kSqlLocalizacao);
  Upd_Localizacao_Bem = AtualizacaoDaQuery(this, "Upd_Localizacao_Bem", Q_Localizacao_Bem,
                                           {.InsertSQL = kSqlInsereLocalizacao,
                                            .ModifySQL = kSqlAlteraLocalizacao,
                                            .DeleteSQL = kSqlExcluiLocalizacao});
  // The id must be in the row before it is posted, as a later change or deletion finds the row by
  // it. It is drawn as soon as the row is inserted, so a cancelled row leaves a gap in the
  // sequence.
  Q_Localizacao_Bem->AfterInsert = [this](TDataSet& d) {
    d.FieldByName("ID_LOCALIZACAO_BEM")
        ->SetValue(Variant(ProximoSequencial("vorta_fis.sq_localizacao_bem")));
    d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  };
  // The row must be written before the sum, which is read from the table and not from the grid.
  Q_Localizacao_Bem->AfterPost = [this](TDataSet&) {
    GravaAgora(Q_Localizacao_Bem);
    SomaLocalizacoes();
  };
  // A deletion also lowers the sum; without this second reading qtde_objeto would still count the
  // removed row when the form closes.
  Q_Localizacao_Bem->AfterDelete = [this](TDataSet&) {
    GravaAgora(Q_Localizacao_Bem);
    SomaLocalizacoes();
  };
  DS_Localizacao_Bem = FonteDe(this, "DS_Localizacao_Bem", Q_Localizacao_Bem);
  Q_Bens = QueryDaTela(this, "Q_Bens", kSqlBensDoItem);

  cxGrid1DBTableView1 =
      Grade(this, "cxGrid1", TabSheet9, DS_Localizacao_Bem, &cxGrid1, "cxGrid1DBTableView1");
  colObjetoCustoLocalizacao = Coluna(cxGrid1DBTableView1, "CODIGO_OBJETO_CUSTO", "Objeto Custo");
  colObjetoCustoLocalizacao->Options.Editing = true;
  colObjetoCustoLocalizacao->Properties.OnButtonClick = [this](TObject*, int) {
    const Variant escolha = PesquisaPalavraLiteral(kSqlPesquisaObjetoCusto, 2);
    // A search left without a choice keeps the row as it was, and does not put it in edit.
    if (escolha.IsNull()) return;
    if (!EmEdicao(Q_Localizacao_Bem)) Q_Localizacao_Bem->Edit();
    LocalizacaoObjetoCusto(escolha);
  };
  // A typed code brings its description along. The state is tested because a field can be assigned
  // only while its dataset is being edited.
  colObjetoCustoLocalizacao->Properties.OnChange = [this](TObject*) {
    if (EmEdicao(Q_Localizacao_Bem))
      LocalizacaoObjetoCusto(Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
  };
  TcxGridDBColumn* descricao = Coluna(cxGrid1DBTableView1, "DESCRICAO", "Descrição");
  // The description follows the code, so the cursor skips it.
  descricao->Options.Focusing = false;
  Coluna(cxGrid1DBTableView1, "QUANTIDADE", "Quantidade")->Options.Editing = true;
  cxGrid1DBTableView1->OptionsView.Footer = true;
  cxGrid1DBTableView1->DataController.FooterSummaryItems.push_back({"QUANTIDADE", skSum, "0"});
  LigaF3Grade(cxGrid1, cxGrid1DBTableView1);
  b_AdicionaHistorico = Botao(this, "b_AdicionaHistorico", TabSheet9, "Adiciona");
  b_AdicionaHistorico->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
  b_ExcluiHistorico = Botao(this, "b_ExcluiHistorico", TabSheet9, "Exclui");
  b_ExcluiHistorico->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
  PopupLocalizacao = make<TPopupMenu>(this, "PopupLocalizacao");
  // The menu items go through the buttons, so the shortcuts obey the same enabled state as the
  // buttons do.
  AdicionaLocalizacao1 = MakeMenuItem(this, "AdicionaLocalizacao1", "Adiciona",
                                      TextToShortCut("Ins"), [this](TObject*) {
                                        if (b_AdicionaHistorico->EnabledChain())
                                          b_AdicionaHistorico->Click();
                                      });
  ExcluiLocalizacao1 = MakeMenuItem(this, "ExcluiLocalizacao1", "Exclui",
                                    TextToShortCut("Ctrl+Del"), [this](TObject*) {
                                      if (b_ExcluiHistorico->EnabledChain())
                                        b_ExcluiHistorico->Click();
                                    });
  PopupLocalizacao->Add(AdicionaLocalizacao1);
  PopupLocalizacao->Add(ExcluiLocalizacao1);
  cxGrid1->PopupMenu = PopupLocalizacao;

  tsSeriePlaca = Pagina(this, "tsSeriePlaca", pcPatrimonio, "Série e Placa (Registro)");
  Q_SeriePlaca = QueryDaTela(this, "Q_SeriePlaca", kSqlSeriePlacaItem);
  // With no insert or delete statement given, the two aborts below stop such a change before it
  // could reach the cache.
  Upd_SeriePlaca = AtualizacaoDaQuery(this, "Upd_SeriePlaca", Q_SeriePlaca,
                                      {.ModifySQL = kSqlAlteraSeriePlacaItem});
  // The database makes one row per asset: the form only names them.
  Q_SeriePlaca->BeforeInsert = [](TDataSet&) { Abort(); };
  Q_SeriePlaca->BeforeDelete = [](TDataSet&) { Abort(); };
  Q_SeriePlaca->BeforePost = [this](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  };
  // A serial or plate number is stored as soon as its row is posted, independently of whether the
  // item itself is saved later.
  Q_SeriePlaca->AfterPost = [this](TDataSet&) { GravaAgora(Q_SeriePlaca); };
  DS_SeriePlaca = FonteDe(this, "DS_SeriePlaca", Q_SeriePlaca);
  dbgSeriePlaca = make<TDBGrid>(this, "dbgSeriePlaca", tsSeriePlaca);
  dbgSeriePlaca->SetDataSource(DS_SeriePlaca);
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"SEQ", "Seq"},
                                      {"CODIGO_BEM", "Código Bem"},
                                      {"NUMERO_SERIE", "Número de Série"},
                                      {"NUMERO_PLACA_REGISTRO", "Número Placa (Registro)"}})
    dbgSeriePlaca->AddColumn(campo)->Title.Caption = titulo;
  // Seq and the asset code identify the row; the serial and plate columns stay open to typing.
  dbgSeriePlaca->Columns(0)->ReadOnly = dbgSeriePlaca->Columns(1)->ReadOnly = true;
}

// Sets code and description together, for both the search button and a typed code. The lookup is
// limited to active cost objects. The caller must have the location query in an editing state.
void TF_Nota_Entrada_Detalhe_Item::LocalizacaoObjetoCusto(const Variant& codigo) {
  Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
  Q_Localizacao_Bem->FieldByName("DESCRICAO")
      ->SetValue(BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                 codigo, "ATIVO = 1"));
}

// The query is closed before its parameter changes so that opening it reads the current item. The
// sum is renewed too, so qtde_objeto does not keep the value of the item shown before.
void TF_Nota_Entrada_Detalhe_Item::ReabreLocalizacoes() {
  Q_Localizacao_Bem->Close();
  Q_Localizacao_Bem->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(Variant(NumeroCampo(MainTable, "SEQUENCIAL_ITEM_ENTRADA")));
  Q_Localizacao_Bem->Open();
  SomaLocalizacoes();
}

void TF_Nota_Entrada_Detalhe_Item::SomaLocalizacoes() {
  // The rows are stored as soon as they are posted, so the stored sum is the
  // footer's. Without rows there is none: the closing then asks nothing.
  auto q = AbreQuery(
      kSqlSomaLocalizacoes,
      {{"SEQUENCIAL_ITEM_ENTRADA", Variant(NumeroCampo(MainTable, "SEQUENCIAL_ITEM_ENTRADA"))}});
  const Variant soma = q->FieldByName("QUANTIDADE")->Value();
  // Kept as read, null included, because DistribuiBensLocalizacao skips its question on null but
  // asks it on a zero that differs from the purchase quantity.
  qtde_objeto = soma;
  // With a purchase quantity of 10 and rows of 6 and 5, the total of 11 brings the message; rows
  // of 6 and 4 pass. The rows are already stored by then and remain so.
  const double total = ValorOuZero(soma);
  // A warning only: the clerk may still be moving quantities between rows.
  if (total > 0 && total > NumeroCampo(MainTable, "QUANTIDADE_CONVERSAO")) {
    MessageDlg(
        "A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ",
        mtError, {mbOK});
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  }
}

void TF_Nota_Entrada_Detalhe_Item::b_AdicionaHistoricoClick(TObject*) {
  TQuery* item = MainTable;
  // The item is saved before a location is added, since the location row is committed on its own
  // when posted. The item then goes back to edit so the user can carry on.
  if (EmEdicao(item)) {
    Grava();
    item->Edit();
  }
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  // At the end, where the row stays when the list is read again.
  Q_Localizacao_Bem->Append();
}

void TF_Nota_Entrada_Detalhe_Item::b_ExcluiHistoricoClick(TObject*) {
  TQuery* item = MainTable;
  // The item is saved even when there turns out to be nothing to delete or the user answers no.
  if (EmEdicao(item)) {
    Grava();
    item->Edit();
  }
  if (Q_Localizacao_Bem->IsEmpty()) return;
  // The deletion fires AfterDelete, which writes it and renews the sum.
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    Q_Localizacao_Bem->Delete();
}

void TF_Nota_Entrada_Detalhe_Item::ReabreSeriePlaca() {
  Q_SeriePlaca->Close();
  Q_SeriePlaca->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(Variant(NumeroCampo(MainTable, "SEQUENCIAL_ITEM_ENTRADA")));
  Q_SeriePlaca->Open();
}

// Prepares a page when it is shown, since the state of the note and the rows made by the database
// may have changed since the last visit.
void TF_Nota_Entrada_Detalhe_Item::pcPatrimonioChange(TObject*) {
  TTabSheet* pagina = pcPatrimonio->ActivePage();
  if (pagina == tsSeriePlaca) {
    ReabreSeriePlaca();
    // No rows yet on an item in edit: saving the item gives the database the chance to make them,
    // and the second opening shows what it made. An item not in edit is left unsaved and the grid
    // stays empty.
    if (Q_SeriePlaca->IsEmpty() && EmEdicao(MainTable)) {
      validaCiapEGravaItem(false);
      ReabreSeriePlaca();
    }
    // On a closed note, situation "F", the numbers can be read but not changed.
    dbgSeriePlaca->ReadOnly = Nota()->FieldByName("SITUACAO")->AsString() == "F";
  } else if (pagina == tsCiap) {
    // The value column needs both conditions: a note that is not closed and an operation whose
    // patrimonial control is 'T'.
    colValorCiap->Options.Editing =
        Nota()->FieldByName("SITUACAO")->AsString() != "F" && vOperacaoControlePatrimonial == 'T';
  }
}

// Hands the item's assets to the cost objects by walking two lists side by side. It does nothing
// unless both tab sheets are visible.
void TF_Nota_Entrada_Detalhe_Item::DistribuiBensLocalizacao() {
  TQuery* item = MainTable;
  if (!TabSheet9->TabVisible || !TabSheet1->TabVisible) return;
  const double compra = NumeroCampo(item, "QUANTIDADE_CONVERSAO");
  // The question comes up when both quantities are known and differ, in either direction.
  // Answering no aborts, which also stops the caller; answering yes distributes as far as rows and
  // assets reach.
  if (!item->FieldByName("QUANTIDADE_CONVERSAO")->IsNull() && !qtde_objeto.IsNull() &&
      ValorOuZero(qtde_objeto) != compra &&
      MessageDlg(
          "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?",
          mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  // Both lists are read afresh so the distribution works on stored rows and starts from their
  // beginning.
  ReabreLocalizacoes();
  Q_Bens->Close();
  Q_Bens->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(Variant(NumeroCampo(item, "SEQUENCIAL_ITEM_ENTRADA")));
  Q_Bens->Open();
  Q_Localizacao_Bem->First();
  Q_Bens->First();
  // The asset cursor is not reset between locations, so each one continues where the previous
  // stopped. With A taking 2, B taking 3 and assets 1 to 4, A gets 1 and 2, B gets 3 and 4, and
  // the walk ends. Assets beyond the total keep the cost object they had.
  for (; !Q_Localizacao_Bem->Eof() && !Q_Bens->Eof(); Q_Localizacao_Bem->Next()) {
    // The fraction is cut off, as an asset cannot be divided: a quantity of 2.7 takes 2 assets. A
    // zero takes none and the walk moves to the next location.
    const int quantos = static_cast<int>(NumeroCampo(Q_Localizacao_Bem, "QUANTIDADE"));
    for (int tomados = 0; tomados < quantos && !Q_Bens->Eof(); ++tomados, Q_Bens->Next())
      ExecutaSQL(
          kSqlObjetoCustoDoBem,
          {{"codigo_objeto_custo", Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
           {"id_bem", Q_Bens->FieldByName("ID_BEM")->Value()}});
  }
}

}  // namespace vorta
