#pragma once
// The tables the payment modality form is built from and run by: for each
// bank tab, the controls of its collection page, its credit page, its bills
// and taxes page and its PIX place, the searches of the form and the F3 keys
// that press them. Private to the form's sources.
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace vorta {

// What a data control holds goes into its field now, not when the focus
// leaves it: a command that reads the row takes what the clerk typed.
void NoCampo(TObject* Controle);

// Which Bradesco tab a row of bank 237 belongs to.
enum class TLeiaute { Qualquer, PagFor, CNAB240 };

// The title-payment (boleto) page of a bank tab.
struct TPaginaCobranca {
  int Banco;
  TLeiaute Leiaute;
  const char* Aba;
  const char* Pagina;
  const char* Caixa;         // the code box (plain text, not bound)
  const char* Layout;        // "Código de Barra" / "Linha Digitável"
  const char* RotuloLayout;  // the label the layout choice captions
  const char* TipoCodBar;    // bound to ID_TIPO_CODBAR
  const char* RotuloTipo;
  const char* BotaoTipo;
  const char* BancoFornecedor;  // bound to CODIGO_BANCO_FORNECEDOR
  const char* RotuloBanco;
  const char* BotaoBanco;
  const char* CadastroBanco;
  const char* Limpa;
  const char* Led;
  const char* RotuloLed;  // the label the light captions ("" when it keeps its own)
  const char* ValorGrade;
  // The payment forms whose code is checked on leaving the box; with
  // FormasComoTexto a form is checked when the text contains it.
  std::vector<std::string> Formas;
  bool FormasComoTexto;
  bool ExigeBanco;         // the payee bank comes before the code
  bool ErroTipoAvisa;      // the type exit reports a database error
  bool TeclaSemBrancos;    // the Enter key tests the trimmed text
  bool GuardaCodigoBarra;  // the box's bar code goes into CODIGO_BARRA_BOLETO
  bool BancoComMensagem;   // an unknown payee bank is reported
  // The layouts' names of the page's handlers.
  const char* SaiCaixa;
  const char* TeclaCaixa;
  const char* SaiTipo;
  const char* ClicaLimpa;
  const char* SaiValor;
  const char* SaiBanco;
};
const std::vector<TPaginaCobranca>& PaginasCobranca();

// How the payee bank edit of a credit page completes the bank.
enum class TSaidaBanco {
  Silenciosa,
  SilenciosaNaoZero,
  SilenciosaDDA,
  Credito,
  CreditoBB,
  CreditoComMensagem,
  Recusa
};

struct TPaginaCredito {
  int Banco;
  TLeiaute Leiaute;
  const char* Edit;
  const char* Saida;  // the handler's name; "" for an edit without one
  TSaidaBanco Tipo;
};
const std::vector<TPaginaCredito>& PaginasCredito();

// The bills and taxes by bar code page of a bank tab.
struct TPaginaArrecadacao {
  int Banco;
  const char* Pagina;
  const char* Layout;
  const char* Codigo;
  const char* Blocos[4];
  const char* Vencimento;
  const char* Pagamento;
  const char* Valor;
  const char* LimpaCodigo;
  const char* LimpaLinha;
  const char* SaiCodigo;
  const char* SaiBloco;
  bool FocoNoCodigo;  // a later block before block 1 sends the focus to the code box
  bool GuardaValorDocumento;
};
const std::vector<TPaginaArrecadacao>& PaginasArrecadacao();

// The PIX places: key type, key, QR code, account type and purpose.
struct TLugarPix {
  const char* TipoChave;
  const char* Chave;
  const char* QRCode;  // "" where there is none
  const char* TipoConta;
  const char* Finalidade;
  bool LimpaAoMudarTipo;
  const char* MudaTipo;
  const char* Tecla;
  const char* Sai;
};
const std::vector<TLugarPix>& LugaresPix();

// The searches of the form and what they write.
enum class TTipoPesquisa {
  Banco,
  BancoPagador,
  TipoCodBar,
  ParametroInss,
  CodigoGps,
  TipoDocumentoGps,
  FilialCitiBank
};
struct TPesquisa {
  const char* Botao;
  TTipoPesquisa Tipo;
  const char* Edit;
  const char* Coluna;
  const char* Saida;  // the exit that runs afterwards ("" none, "*" the edit's own)
  bool ExigeBancoFornecedor;
};
const std::vector<TPesquisa>& Pesquisas();

// F3 in an edit presses a search button when the condition holds.
enum class TCondicaoF3 {
  Sempre,
  EditHabilitado,
  BotaoHabilitado,
  BotaoVisivel,
  BotaoHabilitadoVisivel
};
struct TTeclaF3 {
  const char* Edit;
  const char* Botao;
  TCondicaoF3 Condicao;
};
const std::vector<TTeclaF3>& TeclasF3();

// The bank register buttons.
const std::vector<const char*>& BotoesCadastroBanco();

// A code is "in" a list written with commas and blanks when the list holds
// it as a piece of its text (an empty code is in none).
bool NaLista(const std::string& Codigo, const std::string& Lista);

// A PIX transfer to a key, or a stored PIX QR code, pays no bank account:
// showing the row empties the payee's account, and nothing may put a bank
// back into it afterwards.
bool PixSemContaFavorecido(const TQuery& Registro);

}  // namespace vorta

namespace vorta {

// The items of the fixed payment-form lists, in their order (DBComboBox1,
// DBComboBox2, dbFormaLancamento, dbFormaLancamentoReal, dbFormaLancamentoUnb,
// dbFormaLancamentoCtb, dbFormaLancamentoItau, dbFormaLancamentoSantander,
// DBCBFormaLancamentoBradesco).
const std::vector<std::string>& ItensFormaLancamento(const std::string& Lista);

}  // namespace vorta
