#pragma once
// Builds the controls of the payment modality form's bank tabs: every
// control is owned by the form, named as the bank layouts name it and, when
// it shows a column, bound to the detail's modality data source. Private to
// the form's sources.
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using TOpcoes = std::vector<std::pair<std::string, std::string>>;  // caption, value

struct TConstrutorModalidade {
  TF_Titulo_Pagar_Detalhe_Modalidade& f;
  TDataSource* ds;

  TTabSheet* Aba(TTabSheet*& aba, const char* nome, const char* titulo);
  TPageControl* Paginas(TWinControl* pai, const char* nome);
  TTabSheet* Pagina(TPageControl* pai, const char* nome, const char* titulo);
  TPanel* Painel(TWinControl* pai, const std::string& nome);
  TLabel* Rotulo(TWinControl* pai, const std::string& nome, const std::string& texto);
  // An edit of the column, with a label before it when a caption is given.
  TDBEdit* Campo(TWinControl* pai, const std::string& nome, const char* coluna,
                 const std::string& titulo = "");
  TDBEdit* Texto(TWinControl* pai, const std::string& nome, const char* coluna);
  TDBMemo* Memo(TWinControl* pai, const std::string& nome, const char* coluna);
  TDBRadioGroup* Opcoes(TWinControl* pai, const std::string& nome, const char* coluna,
                        const TOpcoes& itens, const std::string& titulo = "");
  TDBComboBox* Lista(TWinControl* pai, const std::string& nome, const char* coluna,
                     const std::vector<std::string>& itens);
  TDBLookupComboBox* Consulta(TWinControl* pai, const std::string& nome, const char* coluna,
                              TDataSource* lista, const char* chave, const char* texto);
  TDBCheckBox* Marca(TWinControl* pai, const std::string& nome, const char* coluna,
                     const std::string& titulo);
  TSpeedButton* Botao(TWinControl* pai, const std::string& nome, const std::string& dica);
  TEdit* Caixa(TWinControl* pai, const std::string& nome);
  TRadioGroup* Layout(TWinControl* pai, const std::string& nome);
  TComLed* Luz(TWinControl* pai, const std::string& nome);

  // The payee panel: name, person type and tax id (any may be left out with
  // an empty name). Person types "Física" or "Física " as the tab writes it.
  void Favorecido(TWinControl* pai, const std::string& painelNome, const std::string& nome,
                  const std::string& painelDados, const std::string& tipoPessoa,
                  const std::string& documento, bool fisicaComBranco);
  // The payee's branch and account with their check digits; each name a
  // pair of edit and label.
  void Conta(TWinControl* pai, const std::string& agencia, const std::string& digitoAgencia,
             const std::string& conta, const std::string& digitoConta,
             const std::string& rotuloAgencia = "", const std::string& rotuloDigitoAgencia = "",
             const std::string& rotuloConta = "", const std::string& rotuloDigitoConta = "");
  // The payee bank of a credit page with its search button and the bank's
  // name.
  void BancoCredito(TWinControl* pai, const std::string& edit, const std::string& botao);
  // The top panel of a bank tab: the payment-form choice and the amount.
  TPanel* Topo(TWinControl* aba, const std::string& sufixo);
  // The tax page's panels by their short names ("Exercicio", "Parcela",
  // "Receita", "OutrasEntidades", "Ie", "DividaAtiva", "TipoServico", "Fgts",
  // "Honorario"), each named prefix + "Xxx" + suffix as the bank names them.
  void Tributos(TWinControl* pagina,
                const std::vector<std::pair<std::string, std::string>>& paineis,
                const std::string& rotuloExercicio, const TOpcoes& contribuinte,
                const TOpcoes& servico);
  // The vehicle page; the instalment is a choice when a list is given, in
  // its own panel when one is named.
  void Veiculo(TWinControl* pagina, const std::string& sufixo, const TOpcoes& contribuinte,
               const TOpcoes* parcelas, const std::string& painelParcela = "");
};

// The option lists several tabs share.
const TOpcoes& OpcoesPessoa(bool ComBranco);
const TOpcoes& OpcoesContribuinte(bool CnpjUm);
const TOpcoes& OpcoesServicoTributo(bool ComConsulta);
const TOpcoes& OpcoesParcelas(bool ComDpvat);
const TOpcoes& OpcoesFinalidadeComum();
const TOpcoes& OpcoesFinalidadeItau();
const TOpcoes& OpcoesTipoChave(bool ComDadosBancarios);
const TOpcoes& OpcoesTipoContaPix();
const TOpcoes& OpcoesTipoDocumentoPagFor();
const TOpcoes& OpcoesFormaDebito();

}  // namespace vorta
