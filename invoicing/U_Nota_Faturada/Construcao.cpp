#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada/Comum.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/RDprint.h"

// The invoiced-notes screen's source is split by concern beside this file:
// the list and its buttons (Lista), editing and its audit (Edicao), the
// datasets the print layouts read (ConsultasImpressao), printing
// (Impressao), prescriptions (Receituario) and the document without fiscal
// validity (DocSemValidade).
namespace vorta {

TF_Nota_Faturada* F_Nota_Faturada = nullptr;

using nota_faturada::Cor;

TF_Nota_Faturada::TF_Nota_Faturada(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Notas Faturadas";
  Width = 900;
  Height = 500;

  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->SetVisible(false);
  for (TMenuItem* m : {Novo1, Altera1, Exclui1, Filtro1, Imprime1}) m->Visible = false;

  auto botao = [this](const char* name, const char* caption,
                      void (TF_Nota_Faturada::*handler)(TObject*)) {
    TSpeedButton* b = BotaoPlano(this, ToolBar1, name, caption, handler);
    b->ShowHint = true;
    return b;
  };
  b_imprime_nota = botao("b_imprime_nota", "&Nota Fiscal", &TF_Nota_Faturada::b_imprime_notaClick);
  b_imprime_boleto = botao("b_imprime_boleto", "&Boleto", &TF_Nota_Faturada::b_imprime_boletoClick);
  b_imprime_duplicata =
      botao("b_imprime_duplicata", "&Duplicata", &TF_Nota_Faturada::b_imprime_duplicataClick);
  b_Selecionar = botao("b_Selecionar", "Selecionar &Todos", &TF_Nota_Faturada::b_SelecionarClick);
  b_volumes = botao("b_volumes", "&Alterar Volumes", &TF_Nota_Faturada::b_volumesClick);
  b_Exportacao_Frete =
      botao("b_Exportacao_Frete", "CTRC", &TF_Nota_Faturada::b_Exportacao_FreteClick);
  SpeedButton2 = botao("SpeedButton2", "Alterar Obs", &TF_Nota_Faturada::SpeedButton2Click);
  SpeedButton1 = botao("SpeedButton1", "Liberar Notas", &TF_Nota_Faturada::SpeedButton1Click);
  b_ordem_entrega =
      botao("b_ordem_entrega", "&Ordem Entrega", &TF_Nota_Faturada::b_ordem_entregaClick);
  B_Desfazer = botao("B_Desfazer", "&Desfazer", &TF_Nota_Faturada::B_DesfazerClick);
  B_Desfazer->Hint = "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.";
  b_Adiciona = botao("b_Adiciona", "&Adiciona", &TF_Nota_Faturada::b_AdicionaClick);
  b_modifica = botao("b_modifica", "&Modifica", &TF_Nota_Faturada::b_modificaClick);
  b_excluir = botao("b_excluir", "&Exclui", &TF_Nota_Faturada::b_excluirClick);
  b_Cancelar = botao("b_Cancelar", "&Cancela", &TF_Nota_Faturada::b_CancelarClick);
  b_receituario = botao("b_receituario", "&Receituário", &TF_Nota_Faturada::b_receituarioClick);

  // The grid's menu acts only through a button that is visible and enabled.
  PopupMenu2 = make<TPopupMenu>(this, "PopupMenu2");
  auto item = [this](const char* name, const char* caption, TSpeedButton* b) {
    return ItemMenu(this, PopupMenu2, name, caption, "", [b](TObject*) {
      if (b->Visible() && b->Enabled()) b->Click();
    });
  };
  NotaFiscal1 = item("NotaFiscal1", "&Nota Fiscal", b_imprime_nota);
  Boleto1 = item("Boleto1", "&Boleto", b_imprime_boleto);
  Duplicata1 = item("Duplicata1", "&Duplicata", b_imprime_duplicata);
  SelecionarTodos1 = item("SelecionarTodos1", "Selecionar &Todos", b_Selecionar);
  Adiciona1 = item("Adiciona1", "&Adiciona", b_Adiciona);
  Modifica1 = item("Modifica1", "&Modifica", b_modifica);
  Exclui2 = item("Exclui2", "&Exclui", b_excluir);
  Cancela1 = item("Cancela1", "&Cancela", b_Cancelar);

  CriaConsultasLista();
  CriaConsultasImpressao();

  // The list.
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1->PopupMenu = PopupMenu2;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Nota_Fiscal);
  cxGrid1DBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_NOTA_SAIDA";
  cxGrid1DBTableView1->OptionsSelection.MultiSelect = true;
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  auto coluna = [this](const char* campo, const char* titulo, int largura) {
    auto* c = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    // With the fiscal seal the list takes the seal's number and nothing
    // else: a note's number or amount is never typed over in a list.
    c->Options.Editing = false;
    return c;
  };
  coluna("NOTA_SAIDA", "Nota Fiscal", 70);
  coluna("SERIE", "Série", 40);
  coluna("NUMERO_PEDIDO", "Pedido", 60);
  cxGrid1DBTableView1RAZAO_SOCIAL = coluna("RAZAO_SOCIAL", "Cliente", 225);
  cxGrid1DBTableView1NOME_FANTAZIA = coluna("NOME_FANTAZIA", "Cliente", 225);
  coluna("DATA_EMISSAO", "Emissão", 70);
  coluna("VALOR_TOTAL", "Valor Total", 90);
  coluna("DESCRICAO_SITUACAO", "Situação", 70);
  coluna("DESCRICAO_NATUREZA_OPERACAO", "Natureza", 120);
  coluna("BOLETO", "Boleto", 45);
  coluna("DUPLICATA", "Duplicata", 55);
  cxGrid1DBTableView1SELO_FISCAL_NUMERO = coluna("SELO_FISCAL_NUMERO", "Selo Fiscal", 0);
  cxGrid1DBTableView1SELO_FISCAL_NUMERO->Options.Editing = true;
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* v, int row, TcxGridDBColumn* c,
                                                 TcxCellStyle& s, bool& d) {
    cxGrid1DBTableView1CustomDrawCell(v, row, c, s, d);
  };
  cxGrid1DBTableView1->OnDblClick = [this](TObject* s) { cxGrid1DBTableView1DblClick(s); };
  // A column title sorts the list by that column alone, ascending, then
  // descending on the next click.
  OrdenaPorTitulo(cxGrid1DBTableView1);
  cxGridTV = cxGrid1DBTableView1;

  Label_Quantidade = make<TLabel>(this, "Label_Quantidade", this);
  Label_Valor = make<TLabel>(this, "Label_Valor", this);
  DBText1 = make<TLabel>(this, "DBText1", this);
  auto legenda = [this](const char* name, const char* caption, TColor cor) {
    auto* l = make<TLabel>(this, name, this);
    l->Caption = caption;
    l->Color = cor;
    return l;
  };
  lblGerada = legenda("lblGerada", "Gerada", Cor(0, 128, 0));
  lblImpressa = legenda("lblImpressa", "Impressa", clBlack);
  lblCancelada = legenda("lblCancelada", "Cancelada", Cor(128, 128, 128));
  lblDenegada = legenda("lblDenegada", "Denegada", Cor(29, 158, 165));
}

TF_Nota_Faturada::~TF_Nota_Faturada() {
  if (F_Nota_Faturada_Volumes && F_Nota_Faturada_Volumes->Owner() == this)
    F_Nota_Faturada_Volumes->Free();
  if (F_Faturamento_Nota_Saida && F_Faturamento_Nota_Saida->Owner() == this)
    F_Faturamento_Nota_Saida->Free();
  if (F_Nota_Faturada == this) F_Nota_Faturada = nullptr;
}

void TF_Nota_Faturada::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Nota_Fiscal;
  sql_impressao = Q_Imprime_Nota->SQL.Text();
  F_Nota_Faturada_Volumes = make<TF_Nota_Faturada_Volumes>(this, "F_Nota_Faturada_Volumes");
  F_Faturamento_Nota_Saida = make<TF_Faturamento_Nota_Saida>(this, "F_Faturamento_Nota_Saida");
}

}  // namespace vorta
