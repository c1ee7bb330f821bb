#include "invoicing/U_ManifestoCarga.h"

#include <cmath>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_ManifestoCargaDetalhe.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/report/RDprint.h"

namespace vorta {

TF_ManifestoCarga* F_ManifestoCarga = nullptr;

namespace {

// TColor keeps blue in its high byte and red in its low one, the reverse of the usual RGB
// notation, so 0xFF0000 paints blue and 0x0000FF red.
constexpr TColor kAzulCarga = 0xFF0000;
constexpr TColor kVermelhoCarga = 0x0000FF;

const char* const kCancela = R"sql(
UPDATE VORTA_PEC.MANIFESTO_CARGA
   SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE,
       USUARIO_CANCELAMENTO = :USUARIO
 WHERE ID_MANIFESTO_CARGA = :ID
)sql";

// The (+) joins keep a manifest in the list when it has no freight, or when the freight has no
// sender or addressee; those columns are then null. With plain joins such a manifest would vanish
// from the screen.
const char* const kManifestoCarga = R"sql(
SELECT M.ID_MANIFESTO_CARGA, M.NUMERO_MANIFESTO, M.DATA_EMISSAO, M.SITUACAO,
       M.USUARIO_EMISSAO, M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO,
       M.MOTIVO_CANCELAMENTO, M.USUARIO_REEMISSAO, M.OBSERVACAO, M.ID_FRETE_CTRC,
       M.CODIGO_EMPRESA, F.NUMERO_CTRC, F.VALOR_TOTAL,
       R.NOME REMETENTE, D.NOME DESTINATARIO
  FROM VORTA_PEC.MANIFESTO_CARGA M, VORTA_PEC.FRETE_CTRC F,
       VORTA_VEN.ENTIDADE R, VORTA_VEN.ENTIDADE D
 WHERE F.ID_FRETE_CTRC (+) = M.ID_FRETE_CTRC
   AND R.ID_ENTIDADE (+) = F.ID_ENTIDADE_REMETENTE
   AND D.ID_ENTIDADE (+) = F.ID_ENTIDADE_DESTINATARIO
   AND M.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.SITUACAO IN (:Geradas, :Impressos, :Cancelados)
 ORDER BY M.NUMERO_MANIFESTO
)sql";

// Only MANIFESTO_CARGA's own columns are written. NUMERO_CTRC, VALOR_TOTAL, REMETENTE and
// DESTINATARIO come from the joins and are for display, so the link to the freight is saved
// through ID_FRETE_CTRC alone. TRUNC drops the time of day from the issue date.
const char* const kInsereManifesto = R"sql(
INSERT INTO VORTA_PEC.MANIFESTO_CARGA
  (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, DATA_EMISSAO, SITUACAO, USUARIO_EMISSAO,
   USUARIO_CANCELAMENTO, DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO, USUARIO_REEMISSAO,
   OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)
VALUES
  (:ID_MANIFESTO_CARGA, :NUMERO_MANIFESTO, TRUNC(:DATA_EMISSAO), :SITUACAO,
   :USUARIO_EMISSAO, :USUARIO_CANCELAMENTO, :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO,
   :USUARIO_REEMISSAO, UPPER(:OBSERVACAO), :ID_FRETE_CTRC, :CODIGO_EMPRESA)
)sql";

// The OLD_ prefix asks the update object for the key as it was fetched. The key is absent from the
// SET list, so an edit cannot renumber the row.
const char* const kAlteraManifesto = R"sql(
UPDATE VORTA_PEC.MANIFESTO_CARGA
   SET NUMERO_MANIFESTO = :NUMERO_MANIFESTO, DATA_EMISSAO = TRUNC(:DATA_EMISSAO),
       SITUACAO = :SITUACAO, USUARIO_EMISSAO = :USUARIO_EMISSAO,
       USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO,
       DATA_CANCELAMENTO = :DATA_CANCELAMENTO,
       MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO,
       USUARIO_REEMISSAO = :USUARIO_REEMISSAO, OBSERVACAO = UPPER(:OBSERVACAO),
       ID_FRETE_CTRC = :ID_FRETE_CTRC, CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA
)sql";

const char* const kExcluiManifesto = R"sql(
DELETE FROM VORTA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA
)sql";

// Sorting by column 2 sorts by the composed label, and the zero padding makes that follow the
// company code: 7 becomes "07" and comes before "12", where unpadded text would put it after. This
// holds for codes of up to two digits.
const char* const kEmpresaCarga = R"sql(
SELECT /*PRG# 14960*/ E.CODIGO_EMPRESA,
       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL, E.UF,
       E.CIDADE, E.RAMO_ATIVIDADE
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql";

// Takes a printed and a cancelled manifest back to G alike. Only SITUACAO changes; the user and
// date written by kCancela stay in the row.
const char* const kLibera = R"sql(
UPDATE VORTA_PEC.MANIFESTO_CARGA SET SITUACAO = 'G' WHERE ID_MANIFESTO_CARGA = :ID
)sql";

// Handed to ImprimeManifestoCarga as its marca argument, which binds a parameter called ID, so
// that name must stay.
const char* const kMarcaImpressoCarga = R"sql(
UPDATE VORTA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_MANIFESTO_CARGA = :ID
)sql";

// The freight's manifest with its notes, their client and company.
const char* const kItensManifesto = R"sql(
SELECT F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, NS.NOTA_SAIDA, NS.SERIE SERIE_NOTA,
       NS.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA,
       C.RAZAO_SOCIAL CLIENTE, E.RAZAO_SOCIAL EMPRESA, E.CIDADE CIDADE_EMPRESA,
       M.OBSERVACAO
  FROM VORTA_PEC.MANIFESTO_CARGA M, VORTA_PEC.ITEM_MANIFESTO_CARGA I,
       VORTA_PEC.FRETE_CTRC F, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C,
       VORTA_FIS.EMPRESA E
 WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA
   AND F.ID_FRETE_CTRC = M.ID_FRETE_CTRC
   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND E.CODIGO_EMPRESA (+) = NS.CODIGO_EMPRESA
)sql";

// Same columns and joins as kItensManifesto, plus the order by note. The print reads its columns
// by name from whichever of the two was opened, so a column added to or dropped from one must
// change in the other. The joins to the items and notes are inner: a manifest without items gives
// no rows.
const char* const kItensManifestoPorNota = R"sql(
SELECT F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, NS.NOTA_SAIDA, NS.SERIE SERIE_NOTA,
       NS.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA,
       C.RAZAO_SOCIAL CLIENTE, E.RAZAO_SOCIAL EMPRESA, E.CIDADE CIDADE_EMPRESA,
       M.OBSERVACAO
  FROM VORTA_PEC.MANIFESTO_CARGA M, VORTA_PEC.ITEM_MANIFESTO_CARGA I,
       VORTA_PEC.FRETE_CTRC F, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C,
       VORTA_FIS.EMPRESA E
 WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA
   AND F.ID_FRETE_CTRC = M.ID_FRETE_CTRC
   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND E.CODIGO_EMPRESA (+) = NS.CODIGO_EMPRESA
 ORDER BY NS.NOTA_SAIDA
)sql";

}  // namespace

TF_ManifestoCarga::TF_ManifestoCarga(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Emissão de Manifesto Carga ";
  Width = 800;
  Height = 480;
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Filtro->SetVisible(false);
  Filtro1->Visible = false;
  B_Print->SetEnabled(true);
  auto botao = [this](const char* name, const char* caption,
                      void (TF_ManifestoCarga::*handler)(TObject*)) {
    return BotaoPlano(this, ToolBar1, name, caption, handler);
  };
  b_cancelar = botao("b_cancelar", "Cancelar", &TF_ManifestoCarga::b_cancelarClick);
  b_liberar = botao("b_liberar", "Liberar", &TF_ManifestoCarga::b_liberarClick);

  Q_ManifestoCarga = QueryDaTela(this, "Q_ManifestoCarga", kManifestoCarga);
  // The list is a join of several tables, so posted changes reach the database through these three
  // statements, which touch only the manifest table.
  upd_ManifestoCarga = AtualizacaoDaQuery(this, "upd_ManifestoCarga", Q_ManifestoCarga,
                                          {.InsertSQL = kInsereManifesto,
                                           .ModifySQL = kAlteraManifesto,
                                           .DeleteSQL = kExcluiManifesto});
  Q_ManifestoCarga->AfterInsert = [this](TDataSet& ds) { Q_ManifestoCargaAfterInsert(ds); };
  Q_ManifestoCarga->BeforePost = [this](TDataSet& ds) { Q_ManifestoCargaBeforePost(ds); };
  Q_ManifestoCarga->AfterScroll = [this](TDataSet& ds) { Q_ManifestoCargaAfterScroll(ds); };
  // The fields can be relied on once the query is open, so the display format is set here at each
  // opening. Calling the scroll handler directly also sets the buttons when the list opens with no
  // rows.
  Q_ManifestoCarga->AfterOpen = [this](TDataSet& ds) {
    ds.FieldByName("VALOR_TOTAL")->DisplayFormat = ",0.00";
    Q_ManifestoCargaAfterScroll(ds);
  };
  DS_ManifestoCarga = FonteDe(this, "DS_ManifestoCarga", Q_ManifestoCarga);

  Q_Empresa = QueryDaTela(this, "Q_Empresa", kEmpresaCarga);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);

  Panel_Filtro = make<TPanel>(this, "Panel_Filtro", this);
  Panel_Filtro->Align = alTop;
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel_Filtro);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->OnCloseUp = [this](TObject*) { Atualizar(); };
  auto caixa = [this](const char* name, const char* caption, bool marcada) {
    auto* c = make<TCheckBox>(this, name, Panel_Filtro);
    c->Caption = caption;
    c->SetChecked(marcada);
    // Attached after SetChecked and guarded by Visible, so giving the boxes their initial ticks
    // does not open the query before FormShow has chosen the company.
    c->OnClick = [this](TObject*) {
      if (Visible()) Atualizar();
    };
    return c;
  };
  cbGeradas = caixa("cbGeradas", "Geradas", true);
  cbImpressos = caixa("cbImpressos", "Impressos", false);
  cbCancelados = caixa("cbCancelados", "Cancelados", false);

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_ManifestoCarga);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  for (const auto& [campo, titulo] :
       std::initializer_list<std::pair<const char*, const char*>>{{"NUMERO_MANIFESTO", "Manifesto"},
                                                                  {"NUMERO_CTRC", "Número Frete"},
                                                                  {"DATA_EMISSAO", "Data Emissão"},
                                                                  {"REMETENTE", "Remetente"},
                                                                  {"DESTINATARIO", "Destinatário"},
                                                                  {"VALOR_TOTAL", "Valor Total"}}) {
    auto* coluna = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    coluna->DataBinding.FieldName = campo;
    coluna->Caption = titulo;
  }
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* v, int row, TcxGridDBColumn*,
                                                 TcxCellStyle& style, bool&) {
    for (int i = 0; i < v->SelectedRowCount(); ++i)
      if (v->SelectedRows(i).Index == row) {
        style.TextColor = clWhite;
        return;
      }
    // Painting covers rows other than the current one, so the situation is looked up through the
    // painted row's own RecNo; FieldByName alone would give the current record's value for the
    // whole grid.
    std::string situacao =
        Q_ManifestoCarga
            ->RowValue(v->Rows(row).RecNo, Q_ManifestoCarga->FieldByName("SITUACAO")->Index())
            .AsString();
    style.TextColor = situacao == "G" ? kAzulCarga : situacao == "I" ? clBlack : kVermelhoCarga;
  };
  cxGrid1DBTableView1->OnDblClick = [this](TObject* s) {
    // A double click obeys the same rule as the button, so a printed or cancelled manifest does
    // not open for change this way.
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };
  cxGridTV = cxGrid1DBTableView1;

  // rdprint_ owns the printer object and RDprint1 is a plain pointer to it, valid as long as the
  // form and not to be deleted.
  rdprint_ = std::make_unique<TRDprint>();
  RDprint1 = rdprint_.get();
}

TF_ManifestoCarga::~TF_ManifestoCarga() {
  // The global is cleared only if it still points at this form, so destroying an older instance
  // does not wipe the pointer to a newer one.
  if (F_ManifestoCarga == this) F_ManifestoCarga = nullptr;
}

void TF_ManifestoCarga::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_ManifestoCarga;
}

// With no company chosen the result is 0. The list filter, the company stamped on new manifests
// and the city lookup for printing all take their value from here.
double TF_ManifestoCarga::Empresa() const { return ValorOuZero(DBLookupComboBox1->KeyValue()); }

void TF_ManifestoCarga::FormShow(TObject* Sender) {
  // The list opens below, from the filter; the base must not open it unbound.
  MainTable = nullptr;
  TF_EntryGrid2::FormShow(Sender);
  MainTable = Q_ManifestoCarga;
  // Order matters from here on: the companies must be loaded and the session's company selected
  // before Atualizar, which reads the combo.
  Q_Empresa->Close();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(Variant(ValorOuZero(EmpresaAtual())));
  Atualizar();
  // Showing the screen clears the flag, so a caller that wants new manifests tied to its freight
  // has to set it after this handler has run.
  frete = false;
}

// Closes the query, binds the filter and reopens it. Reopening fires AfterOpen, which also brings
// the buttons into line with the row the list lands on.
void TF_ManifestoCarga::Atualizar() {
  // An unticked box binds null, and SQL's IN never matches null. With Geradas and Cancelados
  // ticked the filter reads IN ('G', null, 'C') and returns just those two; with no box ticked the
  // list is empty.
  auto situacao = [](TCheckBox* c, const char* valor) {
    return c->Checked() ? Variant(valor) : Variant();
  };
  Q_ManifestoCarga->Close();
  Q_ManifestoCarga->ParamByName("Geradas").SetValue(situacao(cbGeradas, "G"));
  Q_ManifestoCarga->ParamByName("Impressos").SetValue(situacao(cbImpressos, "I"));
  Q_ManifestoCarga->ParamByName("Cancelados").SetValue(situacao(cbCancelados, "C"));
  // A null value carries no type of its own, so the string type is stated for all three
  // parameters, ticked or not.
  for (const char* p : {"Geradas", "Impressos", "Cancelados"})
    Q_ManifestoCarga->ParamByName(p).SetDataType(ftString);
  Q_ManifestoCarga->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
  Q_ManifestoCarga->Open();
}

// The id is drawn from the sequence as soon as the insert starts, so an abandoned insert leaves a
// gap in the numbers.
void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_MANIFESTO_CARGA")
      ->SetAsFloat(ProximoSequencial("VORTA_PEC.SQ_MANIFESTO_CARGA"));
  // The cast gives null when another kind of form owns this screen. The freight is filled in only
  // if the flag is set, the owner is the freight screen and its list has a current row; otherwise
  // the new record starts without one.
  auto* fretes = dynamic_cast<TF_Fretes_CTRC*>(Owner());
  if (frete && fretes && !fretes->Q_Fretes->IsEmpty()) {
    DataSet.FieldByName("NUMERO_CTRC")
        ->SetValue(fretes->Q_Fretes->FieldByName("NUMERO_CTRC")->Value());
    // The manifest belongs to the document it was started from even when
    // the clerk saves it without leaving the freight number.
    DataSet.FieldByName("ID_FRETE_CTRC")
        ->SetValue(fretes->Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value());
  }
}

// Stamps a record only on its first save. A later change keeps the original issuing user, company
// and situation, which would otherwise be overwritten by whoever edits it.
void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(TDataSet& DataSet) {
  if (DataSet.State() != dsInsert || DataSet.FieldByName("ID_MANIFESTO_CARGA")->IsNull()) return;
  DataSet.FieldByName("SITUACAO")->SetAsString("G");
  DataSet.FieldByName("CODIGO_EMPRESA")->SetAsFloat(Empresa());
  DataSet.FieldByName("USUARIO_EMISSAO")->SetAsString(UsuarioAtual());
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterScroll(TDataSet& DataSet) {
  if (!DataSet.Active()) return;
  const std::string situacao = DataSet.IsEmpty() ? "" : DataSet.FieldByName("SITUACAO")->AsString();
  const bool gerada = situacao == "G";
  B_Altera->SetEnabled(gerada);
  B_Exclui->SetEnabled(gerada && !NO_Delete);
  B_Print->SetEnabled(gerada);
  // The menu items copy the buttons' state, so both routes to an action follow one rule.
  Altera1->Enabled = B_Altera->Enabled();
  Exclui1->Enabled = B_Exclui->Enabled();
  b_liberar->SetEnabled(!DataSet.IsEmpty() && !gerada);
  b_cancelar->SetEnabled(!DataSet.IsEmpty() && situacao != "C");
}

// Runs one action on a fresh detail form and reloads the list afterwards. The form is held until
// the end of the scope, so it still exists during the reload. If the action throws, the exception
// passes through and the list is not reloaded.
template <class Acao>
void TF_ManifestoCarga::ComDetalhe(Acao acao) {
  F_ManifestoCargaDetalhe = make<TF_ManifestoCargaDetalhe>(this, "F_ManifestoCargaDetalhe");
  Owned<TF_ManifestoCargaDetalhe> detalhe(F_ManifestoCargaDetalhe);
  acao(*detalhe);
  Atualizar();
}

void TF_ManifestoCarga::B_NovoClick(TObject*) {
  ComDetalhe([this](TF_ManifestoCargaDetalhe& f) { f.NovoRegistro(Q_ManifestoCarga); });
}

void TF_ManifestoCarga::B_AlteraClick(TObject*) {
  if (Q_ManifestoCarga->IsEmpty()) return;
  ComDetalhe([this](TF_ManifestoCargaDetalhe& f) { f.AlteraRegistro(Q_ManifestoCarga); });
}

void TF_ManifestoCarga::B_ExcluiClick(TObject*) {
  if (Q_ManifestoCarga->IsEmpty()) return;
  ComDetalhe([this](TF_ManifestoCargaDetalhe& f) { f.ExcluiRegistro(Q_ManifestoCarga); });
}

// The id is read from the current row only after the clerk confirms.
void TF_ManifestoCarga::b_cancelarClick(TObject*) {
  if (!Q_ManifestoCarga->IsEmpty() &&
      MessageDlg("Deseja Realmente Cancelar o MANIFESTO ??", mtConfirmation, mbYesNo) == mrYes) {
    auto cancela = NovaQuery(kCancela);
    cancela->ParamByName("USUARIO").SetAsString(UsuarioAtual());
    cancela->ParamByName("ID").SetValue(
        Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->Value());
    cancela->ExecSQL();
  }
  // Runs even when the clerk answers no. After a cancellation the manifest leaves the list unless
  // Cancelados is ticked.
  Atualizar();
}

void TF_ManifestoCarga::b_liberarClick(TObject*) {
  if (!Q_ManifestoCarga->IsEmpty() &&
      MessageDlg("Deseja Voltar o MANIFESTO para a Situação Gerada ??", mtConfirmation, mbYesNo) ==
          mrYes) {
    auto libera = NovaQuery(kLibera);
    libera->ParamByName("ID").SetValue(
        Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->Value());
    libera->ExecSQL();
  }
  // A released manifest shows up again only if Geradas is ticked, since its situation is now G.
  Atualizar();
}

void TF_ManifestoCarga::B_PrintClick(TObject*) {
  if (Q_ManifestoCarga->IsEmpty()) return;
  RDprint1->OpcoesPreview.Preview = false;
  RDprint1->FonteEstiloPadrao = TFontes();
  // This is the city of the company selected in the combo and goes into the footer; the page
  // header takes its city from the note's company instead.
  const std::string cidade =
      BuscaValorCampo("VORTA_FIS.EMPRESA", "CIDADE", "CODIGO_EMPRESA", Variant(Empresa()))
          .AsString();
  try {
    ImprimeManifestoCarga(*RDprint1, Q_ManifestoCarga->FieldByName("ID_FRETE_CTRC")->Value(), true,
                          cidade, kMarcaImpressoCarga,
                          Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->Value());
  } catch (...) {
    // The list is reloaded on failure too, before the error goes on to the caller.
    Atualizar();
    throw;
  }
  Atualizar();
}

// ---- the manifest print ---------------------------------------------------------------

void ImprimeManifestoCarga(TRDprint& rd, const Variant& idFrete, bool ordenaPorNota,
                           const std::string& cidade, const std::string& marca,
                           const Variant& chave) {
  rd.TamanhoQteLinhas = 51;
  rd.TamanhoQteColunas = 170;
  rd.FonteTamanhoPadrao = S20cpp;
  rd.Abrir();
  // Only manifests that reached the printer are marked printed: an error
  // while printing, or a job the printer refuses, leaves them as they were.
  bool impresso = false;
  try {
    auto q = AbreQuery(ordenaPorNota ? kItensManifestoPorNota : kItensManifesto,
                       {{"ID_FRETE_CTRC", idFrete}});
    // With no notes there is nothing to print, impresso stays false and the manifest is not
    // marked.
    if (!q->IsEmpty()) {
      // The clock is read once, so the header and footer of all pages carry the same date even if
      // the job runs past midnight. It is the day of printing, not DATA_EMISSAO.
      const DateParts hoje = DecodificaDataHora(Now());
      const std::string dia = FormatFloat("00", hoje.Day);
      const std::string mes = AnsiUpperCase(NomeMes(hoje.Month));
      const std::string ano = FormatFloat("0000", hoje.Year);
      auto texto = [&q](const char* campo) { return q->FieldByName(campo)->AsString(); };
      // A null number prints as 0, not as a blank.
      auto numero = [&q](const char* campo) {
        return FormatFloat("0", ValorOuZero(q->FieldByName(campo)->Value()));
      };
      // Reads its values from the query's current row, so it must be called while the cursor is on
      // a note of the page being started. The manifest number is padded to six digits: 123 prints
      // as 000123.
      auto cabecalho = [&] {
        rd.Imp(0, 1, " ");
        rd.ImpF(1, 1, " ", {comp12});
        rd.ImpF(3, 60, "PLACA:", {comp17});
        rd.ImpF(3, 68, texto("PLACA"), {comp17});
        rd.ImpF(4, 123, texto("CIDADE_EMPRESA"), {comp17});
        rd.ImpF(4, 151,
                FormatFloat("000000", ValorOuZero(q->FieldByName("NUMERO_MANIFESTO")->Value())),
                {comp12});
        rd.ImpF(5, 122, dia, {comp17});
        rd.ImpF(5, 125, "DE", {comp17});
        rd.ImpF(5, 128, mes, {comp17});
        rd.ImpF(5, 141, "DE", {comp17});
        rd.ImpF(5, 144, ano, {comp17});
      };
      // The observation also comes from the current row, while the city is the one the caller
      // passed in.
      auto rodape = [&] {
        rd.ImpF(45, 2, texto("OBSERVACAO"), {comp17});
        rd.ImpF(45, 114, cidade, {comp17});
        rd.ImpF(45, 131, " / ", {comp17});
        rd.ImpF(45, 134, dia, {comp17});
        rd.ImpF(45, 137, "DE", {comp17});
        rd.ImpF(45, 140, mes, {comp17});
        rd.ImpF(45, 150, "DE", {comp17});
        rd.ImpF(45, 153, ano, {comp17});
      };
      int linha = 9;
      bool novaPagina = true;
      for (q->First(); !q->Eof(); q->Next()) {
        // The header waits for the first note of a page, because its values come from that note's
        // row.
        if (novaPagina) cabecalho();
        novaPagina = false;
        rd.ImpF(linha, 2, numero("NUMERO_CTRC"), {comp17});
        rd.ImpF(linha, 17, texto("SERIE_CONHECIMENTO"), {comp17});
        rd.ImpF(linha, 25, numero("NOTA_SAIDA"), {comp17});
        rd.ImpF(linha, 39, texto("SERIE_NOTA"), {comp17});
        rd.ImpD(linha, 58, FormatFloat("0.00", ValorOuZero(q->FieldByName("VALOR_TOTAL")->Value())),
                {comp17});
        rd.ImpF(linha, 65, texto("EMPRESA"), {comp17});
        rd.ImpF(linha, 115, texto("CLIENTE"), {comp17});
        ++linha;
        if (linha > 41) {
          rodape();
          rd.Novapagina();
          linha = 9;
          novaPagina = true;
        }
      }
      // The loop ends past the last row, so the cursor is put back on it for the footer to read
      // OBSERVACAO.
      q->Last();
      rodape();
      impresso = true;
    }
  } catch (...) {
    // The job opened by Abrir is closed on the error path as well, and rethrowing skips the
    // marking below.
    rd.Fechar();
    throw;
  }
  rd.Fechar();
  if (!impresso) return;
  // marca can be any statement with an :ID parameter and chave the value for it, so the caller
  // decides which rows count as printed.
  auto marcaImpressos = NovaQuery({marca});
  marcaImpressos->ParamByName("ID").SetValue(chave);
  marcaImpressos->ExecSQL();
}

}  // namespace vorta
