// The plain-paper run: the selected notes' open titles one by one, each
// numbered by the database, its account's range examined, then drawn
// through the component road or filled into the boleto kit's title.
#include <algorithm>

#include "finance/boletos/ConferenciaBoleto.h"
#include "frame/Boleto.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/U_MensagemNossoNumero.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The procedure hands nothing back to the caller. GeraNossoNumero reads the number from the
// title's record afterwards.
const char* const kSqlGeraNossoNumero = R"sql(
begin
  vorta_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);
end;
)sql";

const char* const kSqlNotaTitulo = R"sql(
SELECT /*PRG# 4493*/ nvl(ns.nota_saida,'')nota_saida
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER rtr, VORTA_MAT.NOTA_SAIDA ns
 WHERE rtr.sequencial_nota_saida = ns.sequencial_nota_saida
   AND rtr.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

const char* const kSqlPedidoTitulo = R"sql(
SELECT /*PRG# 4493*/ nvl(ped.numero_pedido,'')numero_pedido
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER rtr, VORTA_VEN.PEDIDO ped
 WHERE rtr.sequencial_pedido = ped.sequencial_pedido
   AND rtr.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

// One statement serves both the client and the agent placeholder, so a text holding both runs it
// twice.
const char* const kSqlClienteAgenteTitulo = R"sql(
SELECT /*PRG# 4493*/ nvl(tr.codigo_cliente,'')codigo_cliente, nvl(tr.codigo_representante,'')codigo_representante
  FROM VORTA_FIN.TITULO_RECEBER tr
 WHERE tr.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

// A bank with a null layout is filtered out here, so it looks the same as an unknown bank and both
// give an empty text.
const char* const kSqlHtmlBoleto = R"sql(
SELECT B.HTML_BOLETO_COBREBEMX
  FROM VORTA_FIN.BANCO B
 WHERE B.CODIGO_BANCO = :BANCO
   AND B.HTML_BOLETO_COBREBEMX IS NOT NULL
)sql";

// Every occurrence of the placeholder, the text searched again until none
// is left (a value may not hold its own placeholder: it would never end).
std::string Substitui(std::string texto, const std::string& marca, const std::string& valor) {
  if (valor.find(marca) != std::string::npos) return texto;
  // Each pass removes one occurrence, so with "123" the text "NF <numero nota> / <numero nota>"
  // ends as "NF 123 / 123". An empty value simply deletes the placeholder. The match is exact,
  // including case and blanks.
  for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca))
    texto.replace(p, marca.size(), valor);
  return texto;
}

// A lookup's value for a placeholder; a failing lookup leaves the text as
// it stood, its placeholder in place.
std::string PorConsulta(const std::string& texto, const std::string& marca, const char* sql,
                        const Variant& titulo, const char* campo) {
  // Without the placeholder no query is run at all, so texts that don't use it cost no trip to the
  // database.
  if (texto.find(marca) == std::string::npos) return texto;
  try {
    Owned<TQuery> q = AbreQuery(sql, {{"sequencial_titulo_receber", titulo}});
    // Only the first row is used. No row removes the placeholder, while a database error below
    // keeps it; errors of other kinds are not caught here and reach the caller.
    return Substitui(texto, marca, q->IsEmpty() ? "" : q->FieldByName(campo)->AsString());
  } catch (const EDatabaseError&) {
    return texto;
  }
}

std::string SubstituiNumeroNota(const std::string& texto, const Variant& titulo) {
  return PorConsulta(texto, "<numero nota>", kSqlNotaTitulo, titulo, "nota_saida");
}
std::string SubstituiNumeroPedido(const std::string& texto, const Variant& titulo) {
  return PorConsulta(texto, "<numero pedido>", kSqlPedidoTitulo, titulo, "numero_pedido");
}
std::string SubstituiCodigoClienteAgente(const std::string& texto, const Variant& titulo) {
  // The inner call fills the client and its result goes through the outer one for the agent. A
  // failure in one lookup does not undo the other.
  return PorConsulta(
      PorConsulta(texto, "<codigo cliente>", kSqlClienteAgenteTitulo, titulo, "codigo_cliente"),
      "<codigo agente>", kSqlClienteAgenteTitulo, titulo, "codigo_representante");
}
std::string SubstituiValorAbatimento(const std::string& texto, double valor) {
  // The whole sentence is inserted, not just the amount, so a zero or negative value makes it
  // vanish from the slip. It begins with a blank so that it can follow a word directly.
  return Substitui(texto, "<valor abatimento>",
                   valor > 0 ? " Conceder Abatimento de R$" + FormatFloat(",0.00", valor) +
                                   " sobre o Valor do Título"
                             : "");
}
std::string SubstituiValorMulta(const std::string& texto, double valor) {
  // This placeholder is spelled with an underscore where the others have a blank. A zero still
  // prints, as "0".
  return Substitui(texto, "<valor_multa>", FloatToStr(valor));
}

std::string CampoLaser(TQuery& q, const char* nome) { return q.FieldByName(nome)->AsString(); }
double NumeroLaser(TQuery& q, const char* nome) {
  return ValorOuZero(q.FieldByName(nome)->Value());
}

}  // namespace

std::string TF_Nota_Faturada_Detalhe_Impressao::MontaObservacaoBoleto(const Variant& Banco,
                                                                      const Variant& Conta,
                                                                      const Variant& Titulo,
                                                                      double DescontoAbatimento,
                                                                      double ValorMulta) {
  // Bank and account together select the text, so callers must set sequencial_conta before asking.
  // The query is closed on both ways out and can be opened with new parameters for the next title.
  TQuery& obs = *Q_Observacao_Banco;
  obs.Close();
  obs.ParamByName("BANCO").SetValue(Banco);
  obs.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Conta);
  obs.Open();
  if (obs.IsEmpty() || obs.FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
    obs.Close();
    return "";
  }
  std::string texto = obs.FieldByName("OBSERVACAO_BOLETO")->AsString();
  // The steps run one after another on the same text, so a value put in by one is also searched by
  // those that follow.
  texto = SubstituiNumeroNota(texto, Titulo);
  texto = SubstituiNumeroPedido(texto, Titulo);
  texto = SubstituiCodigoClienteAgente(texto, Titulo);
  texto = SubstituiValorAbatimento(texto, DescontoAbatimento);
  texto = SubstituiValorMulta(texto, ValorMulta);
  obs.Close();
  return texto;
}

std::string TF_Nota_Faturada_Detalhe_Impressao::BuscaHtmlBoletoCobreBemX(const Variant& Banco) {
  Owned<TQuery> q = AbreQuery(kSqlHtmlBoleto, {{"BANCO", Banco}});
  return q->IsEmpty() ? "" : q->FieldByName("HTML_BOLETO_COBREBEMX")->AsString();
}

std::string TF_Nota_Faturada_Detalhe_Impressao::GeraNossoNumero() {
  const Variant titulo =
      Q_Impressao_Boleto_Laser->FieldByName("sequencial_titulo_receber")->Value();
  // Its own transaction when none is open, so the number stays assigned
  // even if the title's print fails; inside a caller's it joins it.
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlGeraNossoNumero, {{"p_sequencial_titulo_receber", titulo}});
  });
  const Variant numero = BuscaValorCampo("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO",
                                         "sequencial_titulo_receber", titulo);
  // A null number becomes an empty text, which the component road refuses before printing.
  return numero.IsNull() ? "" : numero.AsString();
}

bool TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(const Variant& CodigoBanco,
                                                       const Variant& SeqContaCorrente) {
  // Only a warning: a failure to examine the range never stops the run.
  try {
    // The qualification matters: inside this method the plain name finds the method itself, and
    // the call would repeat without end.
    return vorta::AcabouFaixaNN(CodigoBanco, SeqContaCorrente);
  } catch (const EAbort&) {
    // EAbort descends from Exception, so it has to be caught first. Otherwise a deliberate stop
    // would be swallowed by the handler below and the run would go on.
    throw;
  } catch (const Exception&) {
    return false;
  }
}

void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(TObject*) {
  // A bank typed and not yet left is the bank the print is for.
  ExecutaOnExit();
  // Both checks come before any query is touched. Abort raises the silent EAbort, so the user sees
  // only the message given here.
  if (CurrencyEdit1->Value() == 0) {
    MessageDlg("Não é possível imprimir os boletos para o banco 000!!!", mtInformation, {mbOK});
    Abort();
  }
  if (DBGrid1->SelectedRowCount() == 0) {
    Application().MessageBox("Selecione alguma Nota para poder imprimir o boleto!!!",
                             ".:: Advertência ::.", MB_ICONWARNING);
    Abort();
  }
  ListaNotasSelecionadas(false);

  TQuery& q = *Q_Impressao_Boleto_Laser;
  q.Close();
  q.SQL.Clear();
  // The WHERE and ORDER BY are appended as text. Both base statements must therefore end where a
  // WHERE can follow, name their note source t and declare the three parameters set below.
  q.SQL.SetText(Avulsa() ? sql_boleto_avulso : sql_boleto_laser);
  // The selected notes are read from the rows of key 0 in VORTA.CLAUSULA_IN in this case, and
  // written into the statement as a list in the other.
  if (Frigorifico())
    q.SQL.Add(
        " WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = "
        "0) ");
  else
    q.SQL.Add(" WHERE t.sequencial_nota_saida in (" + clausula_in + ") ");
  q.SQL.Add(" ORDER BY t.nota_saida ");
  q.ParamByName("banco").SetAsFloat(CurrencyEdit1->Value());
  q.ParamByName("data_base").SetValue(DataBase());
  q.ParamByName("OPCAO_VALOR").SetAsFloat(0);
  q.Open();
  q.First();
  // The lines after this read the current row, so they rely on Recusa not returning.
  if (q.IsEmpty()) Recusa("Não há boletos a serem impressos para este banco!", mtError);
  if (q.FieldByName("Conta_Corrente_Default")->IsNull())
    Recusa("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!",
           mtError);
  Q_ParametrosFinanceiro->Close();
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
      .SetValue(q.FieldByName("codigo_empresa")->Value());
  Q_ParametrosFinanceiro->Open();

  // Asked once, with the first row's note. A refusal skips the whole loop but still reaches
  // ReabreNotas.
  if (PermiteImprimirBoletosNota(q.FieldByName("sequencial_nota_saida")->Value())) {
    for (q.First(); !q.Eof(); q.Next()) {
      // These members, along with banco_NN and sequencial_conta below, are how the loop passes the
      // title's bank and account to the methods it calls. They must be set again for each row
      // before any of those run.
      Codigo_Banco = NumeroLaser(q, "CODIGO_BANCO");
      Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE")->Value();
      // The side queries don't follow the title by themselves, so each is closed, given this row's
      // keys and opened again. Left open, they would hold the previous title's data.
      Q_AgenciaBoleto->Close();
      Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
          .SetValue(q.FieldByName("seq_conta_corrente_default")->Value());
      Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")
          .SetValue(q.FieldByName("seq_conta_correspondente")->Value());
      Q_AgenciaBoleto->Open();
      Q_Parametros->Close();
      Q_Parametros->ParamByName("codigo_empresa")
          .SetValue(q.FieldByName("codigo_empresa")->Value());
      Q_Parametros->Open();
      Q_DadosCedente->Close();
      Q_DadosCedente->ParamByName("EMPRESA").SetValue(q.FieldByName("EMPRESA_LOCAL")->Value());
      Q_DadosCedente->Open();

      // Bank and account for the number range are chosen as a pair. With title bank 453 and
      // correspondent 320, banco_NN is 320 and the account is the correspondent's, while
      // Codigo_Banco stays 453.
      if (!Banco_Correspondente.IsNull()) {
        banco_NN = ValorOuZero(Banco_Correspondente);
        sequencial_conta = NumeroLaser(q, "seq_conta_correspondente");
      } else {
        banco_NN = Codigo_Banco;
        sequencial_conta = NumeroLaser(q, "seq_conta_corrente_default");
      }
      // A boleto its bank would not take is refused before a number is
      // spent on it.
      const bool componente = NumeroLaser(q, "UTILIZA_COBREBEMX") == 1;
      if (!componente) {
        // The kit title is filled without its number, checked, and printed only after the number
        // is drawn. The check therefore sees every property except NossoNumero.
        PreencheBoletoKit();
        try {
          ConfereBoletoDoTitulo(*gbBoleto_, q, Codigo_Banco);
        } catch (const EAbort&) {
          // A stop raised during the check passes through as it is. Other exceptions become a
          // refusal showing their message.
          throw;
        } catch (const Exception& e) {
          Recusa(e.Message(), mtError);
        }
      } else if (Q_ParametrosFinanceiro->IsEmpty() ||
                 Q_ParametrosFinanceiro->FieldByName("CAMINHO_IMAGENS_COBREBEMX")->IsNull()) {
        // The component's account needs the folder of its images.
        MessageDlg("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ",
                   mtError, {mbOK});
        // Leaves the run at once: titles already handled in earlier passes stay printed, and the
        // note list is not reloaded.
        Abort();
      }
      NumeroBoletoTitulo = GeraNossoNumero();
      // The answer is not used, so a range that has run out does not hold the title back. The call
      // is made after the number is drawn and for the account that supplied it.
      AcabouFaixaNN(Variant(banco_NN), Variant(sequencial_conta));

      if (componente) {
        // On this road bank 104 loses the first character of its number: "14000123" goes on as
        // "4000123". It must happen before the print, which copies the member into both the
        // component's record and the title. The test for empty keeps erase from acting on nothing.
        if (Codigo_Banco == 104 && !NumeroBoletoTitulo.empty()) NumeroBoletoTitulo.erase(0, 1);
        ImprimeBoletoCobreBemX();
      } else {
        ImprimeBoletoKit();
      }
    }
  }
  ReabreNotas();
}

// ---- the component road -------------------------------------------------------------

// The accounts that printed through the outside boleto component print the
// same properties on this system's boleto, at once, without preview and
// without e-mail: the component's own layouts, digit rules and mail stay
// outside. Its personalised receipt (the bank's HTML) has no place on the
// bank slip and is only read.
void TF_Nota_Faturada_Detalhe_Impressao::ImprimeBoletoCobreBemX() {
  TQuery& q = *Q_Impressao_Boleto_Laser;
  // Opened again with the same two accounts as in the loop, so the fields read below don't depend
  // on PreencheBoletoKit, which closes this query when it is done.
  Q_AgenciaBoleto->Close();
  Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      .SetValue(q.FieldByName("seq_conta_corrente_default")->Value());
  Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")
      .SetValue(q.FieldByName("seq_conta_correspondente")->Value());
  Q_AgenciaBoleto->Open();
  TContaCobreBemX c;
  const std::string digitoAgencia = Trim(CampoLaser(*Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT"));
  c.CodigoAgencia = CampoLaser(*Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT");
  // Agency "1234" with digit "5" becomes "1234-5"; without a digit it stays "1234", with no
  // trailing hyphen.
  if (!digitoAgencia.empty()) c.CodigoAgencia += "-" + digitoAgencia;
  c.NumeroContaCorrente = CampoLaser(q, "conta_corrente_default") + "-" +
                          CampoLaser(q, "digito_conta_corrente_default");
  c.CodigoCedente = Trim(CampoLaser(q, "CODIGO_CEDENTE_FORMATADO"));
  c.InicioNossoNumero = "1";
  c.FimNossoNumero = "4";
  c.ProximoNossoNumero = "2";
  CaminhoExe = CampoLaser(*Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX");
  // The test for empty must come first, since back() on an empty string is undefined. A folder
  // already ending in a backslash is not given a second one.
  if (CaminhoExe.empty() || CaminhoExe.back() != '\\') CaminhoExe += "\\";
  // CaminhoExe is used in two stages and the order counts. The folder, such as "C:\img\", is
  // copied here, and only then is the file name added to make "C:\img\BannerCBX.gif" for the logo.
  c.CaminhoImagensCodigoBarras = CaminhoExe;
  CaminhoExe += "BannerCBX.gif";
  c.ArquivoLogotipo = CaminhoExe;
  c.MargemSuperior = 3;

  // PreencheDocumentoCobreBemX.
  c.HTMLReciboPersonalizado = BuscaHtmlBoletoCobreBemX(Variant(Codigo_Banco));
  // The presence of a bank HTML alone picks the layout name. An empty text falls back to the
  // standard one.
  c.LayoutBoleto =
      c.HTMLReciboPersonalizado.empty() ? "CarnetReciboTopo" : "PadraoReciboPersonalizado";
  c.NumeroDocumento = CampoLaser(q, "numero_documento");
  c.NomeSacado = CampoLaser(q, "nome_cliente");
  const bool fisica = CampoLaser(q, "tipo_inscricao") == "F";
  (fisica ? c.CPFSacado : c.CNPJSacado) = CampoLaser(q, "cnpj_cliente");
  // The interest goes into just one of two fields, the percentage under METODO_C and the amount
  // otherwise. The fine below is split the same way, but by Calculo_Multa and METODO_A.
  const double mora = NumeroLaser(q, "MORA_DIARIA");
  (Calculo_Mora == "METODO_C" ? c.PercentualJurosDiaAtraso : c.ValorJurosDiaAtraso) = mora;
  const double multa = NumeroLaser(q, "Multa");
  (Calculo_Multa == "METODO_A" ? c.PercentualMultaAtraso : c.valorMultaAtraso) = multa;
  c.ValorOutrosAcrescimos = 0;
  c.InstrucoesCaixa = MontaObservacaoBoleto(
      Banco_Correspondente.IsNull() ? Variant(Codigo_Banco) : Banco_Correspondente,
      Variant(sequencial_conta), q.FieldByName("sequencial_titulo_receber")->Value(),
      NumeroLaser(q, "desconto_abatimento"), NumeroLaser(q, "valor_multa"));
  c.NossoNumero = NumeroBoletoTitulo;
  // StrToFloatDef turns text that is not a number into 0, so "", "000" and "ABC" are all refused.
  // The test comes after the first character was dropped for bank 104, and so judges the number as
  // it will print.
  if (NumeroBoletoTitulo.empty() || StrToFloatDef(NumeroBoletoTitulo, 0) == 0) {
    MessageDlg("Nosso Número em branco ou Inválido (" + NumeroBoletoTitulo + ")", mtError, {mbOK});
    Abort();
  }
  // A copy, not a move, because c is still read below to fill the printed title.
  CobreBemX = c;

  // ImprimeBoletosSemPreview: this system's boleto from the same values.
  auto boleto = std::make_unique<TgbTitulo>();
  TgbTitulo& b = *boleto;
  TContaBancariaBoleto& conta = b.Cedente.ContaBancaria;
  conta.Banco.Codigo = FormatFloat("0", BancoImpresso(static_cast<int>(Codigo_Banco)));
  conta.CodigoAgencia = CampoLaser(*Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT");
  // Agency and digit go into separate fields here, unlike the joined form in the component's
  // record.
  conta.DigitoAgencia = digitoAgencia;
  conta.NumeroConta = CampoLaser(q, "conta_corrente_default");
  conta.DigitoConta = CampoLaser(q, "digito_conta_corrente_default");
  b.Cedente.CodigoCedente = c.CodigoCedente;
  b.Cedente.Nome = CampoLaser(q, "NOME_EMPRESA");
  // The same rule as on the kit road, fed from the same columns, so changes to the carteira's
  // inputs belong in both places.
  b.Carteira = CarteiraBoleto(
      static_cast<int>(Codigo_Banco), Trim(CampoLaser(q, "carteira_impressao")),
      CampoLaser(q, "CARTEIRA"), NumeroLaser(q, "COBRANCA_REGISTRADA") == 1,
      static_cast<int>(NumeroLaser(q, "TIPO_COBRANCA_CARTEIRA")), Metodo_Faturamento);
  b.NumeroDocumento = c.NumeroDocumento;
  b.Sacado.Nome = c.NomeSacado;
  b.Sacado.NumeroCPFCGC = CampoLaser(q, "cnpj_cliente");
  b.Sacado.TipoInscricao = fisica ? tiPessoaFisica : tiPessoaJuridica;
  // The values are matched to the address fields by position, with the second left empty. Changing
  // the order of the fields in TEnderecoBoleto would shift them.
  b.Sacado.Endereco = {CampoLaser(q, "endereco"), "",
                       CampoLaser(q, "bairro"),   CampoLaser(q, "cidade"),
                       CampoLaser(q, "uf"),       CampoLaser(q, "cep")};
  b.DataDocumento = Date();
  b.DataProcessamento = Date();
  // A null due date leaves the new title's own starting value untouched.
  if (!q.FieldByName("data_vencimento")->IsNull())
    b.DataVencimento = q.FieldByName("data_vencimento")->AsDateTime();
  const double valor = NumeroLaser(q, "valor");
  b.ValorDocumento = Currency::FromDouble(valor);
  // The slip prints the daily interest as an amount.
  b.ValorMoraJuros = Currency::FromDouble(Calculo_Mora == "METODO_C" ? valor * mora / 100 : mora);
  b.ValorDesconto =
      !Q_Parametros->IsEmpty() && NumeroLaser(*Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1
          ? Currency::FromDouble(NumeroLaser(q, "desconto_abatimento"))
          : Currency();
  // The bank's observation is the only instruction on this road. None of the kit's fixed sentences
  // by billing method are added.
  if (!c.InstrucoesCaixa.empty()) b.Instrucoes.push_back(c.InstrucoesCaixa);
  b.NossoNumero = NumeroBoletoTitulo;
  // The title takes the place of the one in gbBoleto_, which frees the earlier one. The local
  // pointer is empty from here on, so printing goes through the member.
  gbBoleto_ = std::move(boleto);
  std::string arquivo;
  std::vector<std::string> texto;
  gbBoleto_->GerarPDF("I", "", arquivo, texto);
}

}  // namespace vorta
