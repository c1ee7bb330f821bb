/*
 * Lists stock that can be held back for an order item and turns the rows the clerk ticks into
 * reservations. Abre binds the product and opens the query; a search rebuilds that query from
 * SQL_Original for the same product. The ticks stay in the query's cache, where a derived dialog
 * reads them in the writes it passes to Reserva, which asks, runs them in one transaction and
 * refreshes the item form.
 */
#include "orders/U_DigitacaoPedidoDetalheReserva.h"

#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTransacao.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Sql must offer SELECIONADO and :SEQUENCIAL_PRODUTO and end where a WHERE clause can follow.
// ColunaPesquisa is joined into the SQL as it stands, so it has to be a column name fixed in code.
TDialogoReserva::TDialogoReserva(TComponent* owner, const char* Titulo, const char* Pesquisa,
                                 const char* ColunaPesquisa, const std::string& Sql)
    : TF_DetailGrid5(owner), colunaPesquisa_(ColunaPesquisa) {
  Caption = Titulo;
  B_Novo->SetVisible(false);
  B_Grava->Caption = "&Reservar";
  pnlPesquisa = make<TPanel>(this, "pnlPesquisa", this);
  edtPesquisa = make<TEdit>(this, "edtPesquisa", pnlPesquisa);
  btnPesquisa = make<TSpeedButton>(this, "btnPesquisa", pnlPesquisa);
  btnPesquisa->Caption = Pesquisa;
  btnPesquisa->OnClick = [this](TObject* s) { btnPesquisaClick(s); };
  edtPesquisa->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) {
      // Clearing the key consumes Enter, so it only starts the search.
      Key = 0;
      btnPesquisa->Click();
    }
  };
  btnSelecionarTodos = make<TSpeedButton>(this, "btnSelecionarTodos", pnlPesquisa);
  btnSelecionarTodos->Caption = "Selecionar Todos";
  btnSelecionarTodos->OnClick = [this](TObject*) { MarcaTodos(true); };
  btnDesmarcarTodos = make<TSpeedButton>(this, "btnDesmarcarTodos", pnlPesquisa);
  btnDesmarcarTodos->Caption = "Desmarcar Todos";
  btnDesmarcarTodos->OnClick = [this](TObject*) { MarcaTodos(false); };

  Q_Selecao = QueryDaTela(this, "Q_Selecao", Sql);
  Q_Selecao->CachedUpdates = true;
  DS_Selecao = FonteDe(this, "DS_Selecao", Q_Selecao);
  SQL_Original = Q_Selecao->SQL.Text();
  cxGridSelecao = make<TcxGrid>(this, "cxGridSelecao", this);
  cxGridSelecaoDBTV = make<TcxGridDBTableView>(this, "cxGridSelecaoDBTV");
  cxGridSelecaoDBTV->DataController.SetDataSource(DS_Selecao);
  cxGridSelecao->AddLevel(cxGridSelecaoDBTV);
  colSelecionado = cxGridSelecaoDBTV->CreateColumn("colSelecionado");
  colSelecionado->DataBinding.FieldName = "SELECIONADO";
  colSelecionado->Properties.CheckBox = true;
}

TF_DigitacaoPedidoDetalheProduto* TDialogoReserva::Item() const {
  return dynamic_cast<TF_DigitacaoPedidoDetalheProduto*>(Owner());
}

void TDialogoReserva::Abre(double SequencialProduto) {
  Q_Selecao->Close();
  Q_Selecao->ParamByName("SEQUENCIAL_PRODUTO").SetAsFloat(SequencialProduto);
  Q_Selecao->Open();
}

// The typed text is a value, never SQL: it is bound, its wildcards taken
// as the characters they are.
void TDialogoReserva::btnPesquisaClick(TObject*) {
  // Read before the SQL is replaced and bound again below, so the search stays on the same
  // product. Reopening drops the marks made so far; an empty text brings back the full list.
  const Variant produto = Q_Selecao->ParamByName("SEQUENCIAL_PRODUTO").Value();
  const std::string texto = Trim(edtPesquisa->Text());
  Q_Selecao->Close();
  Q_Selecao->SQL.SetText(SQL_Original);
  if (!texto.empty()) {
    std::string escapado;
    for (char c : texto) {
      // The backslash is escaped too, being the ESCAPE character itself: 10%_A becomes 10\%\_A and
      // matches only those five characters.
      if (c == '\\' || c == '%' || c == '_') escapado += '\\';
      escapado += c;
    }
    Q_Selecao->SQL.Add(" WHERE " + colunaPesquisa_ + " LIKE '%' || :PESQUISA || '%' ESCAPE '\\'");
    Q_Selecao->ParamByName("PESQUISA").SetAsString(escapado);
  }
  Q_Selecao->ParamByName("SEQUENCIAL_PRODUTO").SetValue(produto);
  Q_Selecao->Open();
}

void TDialogoReserva::MarcaTodos(bool Marca) {
  if (!Q_Selecao->Active()) return;
  for (int rec : cxGridSelecaoDBTV->DataRecNos()) {
    Q_Selecao->SetRecNo(rec);
    Q_Selecao->Edit();
    Q_Selecao->FieldByName("SELECIONADO")->SetAsFloat(Marca ? 1 : 0);
    Q_Selecao->Post();
  }
  Q_Selecao->First();
}

void TDialogoReserva::FormKeyPress(TObject* Sender, TChar& Key) {
  // Enter does not move between the controls of these dialogs.
  TForm::FormKeyPress(Sender, Key);
}

// The refresh comes first so that TOTAL_RESERVA is current. Quantity 10 with 4 reserved gives 6;
// with 12 reserved it gives -2, so a caller must treat zero and below as nothing missing.
double TDialogoReserva::Faltam() const {
  TF_DigitacaoPedidoDetalheProduto* item = Item();
  item->AtualizaDadosReserva();
  return Arredonda(0, ValorOuZero(item->MainTable->FieldByName("QUANTIDADE")->AsVariant())) -
         Arredonda(0, ValorOuZero(item->Q_Reserva->FieldByName("TOTAL_RESERVA")->AsVariant()));
}

void TDialogoReserva::Reserva(const std::string& Pergunta, const std::function<void()>& Escreve) {
  if (MessageDlg(Pergunta, mtConfirmation, mbYesNo) != mrYes) return;
  // A tick still being edited is posted first, so that Escreve finds it among the marked rows.
  if (Q_Selecao->State() == dsEdit) Q_Selecao->Post();
  NaTransacao(*Q_Selecao->Database(), Escreve);
  Item()->AtualizaDadosReserva();
  Close();
}

}  // namespace vorta
