#include "layouts/notas_saida/ImpressaoNotaSaidaTavessa.h"

#include <string>

#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kMascaraValorImpressaoNotaSaidaTavessa = "###,###,##0.00";

}  // namespace

TImpressaoNotaSaidaTavessa::TImpressaoNotaSaidaTavessa(TF_Nota_Faturada** Form,
                                                       const TFormularioTavessa& formulario)
    : TImpressaoNotaSaida(Form, formulario.pagina), t_(formulario) {}

void TImpressaoNotaSaidaTavessa::ExecutaTavessa() {
  ExecutaPorNota([this] { ImprimeNota(); });
}

void TImpressaoNotaSaidaTavessa::ConfiguraPagina() {
  TImpressaoNotaSaida::ConfiguraPagina();
  Impressora().OpcoesPreview.Preview = true;
}

void TImpressaoNotaSaidaTavessa::AnulaTotais() {
  for (const TFormularioTavessa::TEstrelas& e : t_.estrelas)
    Impressora().Imp(e.linha, e.coluna, ReplicaCaracter(u'*', e.quantidade));
}

std::string TImpressaoNotaSaidaTavessa::Valor(double v, int largura) const {
  return RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaTavessa, v), largura);
}

bool TImpressaoNotaSaidaTavessa::LacreDaCarga() const {
  // The seal is shown once for the shipment: on the note loaded first.
  return Texto("ORDEM_CARREGAMENTO") == Texto("MENOR_ORDEM_CARREGAMENTO");
}

void TImpressaoNotaSaidaTavessa::ImprimeFaturasTavessa() {
  TQuery* q = Form().Q_Fatura;
  q->Close();
  q->ParamByName("Sequencial_Nota_Saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  int linha = t_.linhaFaturas;
  size_t slot = 0;
  for (q->First(); !q->Eof(); q->Next()) {
    if (slot == t_.slots.size()) {
      ++linha;
      slot = 0;
    }
    const TFormularioTavessa::TSlot& s = t_.slots[slot++];
    Impressora().Imp(linha, s.colData, q->FieldByName("data_vencimento")->AsString());
    Impressora().Imp(linha, s.colValor,
                     AlinhaDireita(FormatFloat(kMascaraValorImpressaoNotaSaidaTavessa,
                                               q->FieldByName("valor")->AsFloat()),
                                   10));
  }
  q->Close();
}

void TImpressaoNotaSaidaTavessa::QuebraPagina() {
  TRDprint& rd = Impressora();
  ++linha_;
  rd.ImpF(linha_, 8, "A TRANSPORTAR" + ReplicaCaracter(u'.', 43), {comp12});
  rd.ImpF(linha_, 66, RetRec(FormatFloat("##,###,##0.00", totalPagina_), 9), {comp12});
  ++fechadas_;
  AnulaTotais();
  rd.Imp(t_.folha.linha, t_.folha.coluna,
         std::string(t_.palavraFolha ? "Folha " : "") + FormatFloat("00", fechadas_) + " / " +
             FormatFloat("00", paginas_) + (t_.palavraFolha ? " - Continua..." : ""));
  ImprimeCanhoto();
  rd.Novapagina();
  ImprimeCabecalho(false);
  linha_ = t_.linhaItens;
}

void TImpressaoNotaSaidaTavessa::ImprimeItensTavessa() {
  TQuery& item = *Form().Q_Item_Nota;
  item.Close();
  item.SQL.Clear();
  item.SQL.SetText(ConsultaItens()->SQL.Text());
  item.ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  item.Open();
  int linhas = 0;
  for (item.First(); !item.Eof(); item.Next()) ++linhas;
  item.First();
  const int n = t_.linhasPagina;
  paginas_ = (linhas + n - 1) / n;
  fechadas_ = 0;
  linha_ = t_.linhaItens;
  totalPagina_ = 0;
  bool carrega = false;
  int naPagina = 0, impressas = 0;
  TRDprint& rd = Impressora();
  // The loop stops on the last row, which the freight rule reads after it.
  while (!item.IsEmpty()) {
    ++linha_;
    // The carried total waits for a positive total to show.
    if (carrega && totalPagina_ > 0) {
      rd.ImpF(linha_, 8, "DE TRANSPORTE" + ReplicaCaracter(u'.', 43), {comp12});
      rd.ImpF(linha_, 65, Valor(totalPagina_), {comp12});
      carrega = false;
      ++linha_;
    }
    ++naPagina;
    ++impressas;
    if (!item.FieldByName("CODIGO_PRODUTO")->IsNull())
      ImprimeProdutoTavessa(item);
    else
      ImprimeTextoItem(item);
    totalPagina_ += item.FieldByName("TOTAL_ITEM")->AsFloat();
    if (impressas == linhas) break;
    if (naPagina >= n) {
      carrega = true;
      QuebraPagina();
      naPagina = 0;
    }
    item.Next();
  }
}

void TImpressaoNotaSaidaTavessa::AbreParametros() {
  TQuery* parametros = Form().Q_Parametros;
  parametros->Close();
  parametros->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  parametros->Open();
}

void TImpressaoNotaSaidaTavessa::ImprimeTotaisTransporte() {
  TF_Nota_Faturada& form = Form();
  AbreParametros();
  TQuery* frete = form.Q_Frete;
  frete->Close();
  frete->ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  TQuery* item = form.Q_Item_Nota;
  frete->ParamByName("TIPO_FRETE")
      .SetAsString(item->IsEmpty() ? "" : item->FieldByName("tipo_frete")->AsString());
  frete->Open();

  TRDprint& rd = Impressora();
  auto imp = [&](const TPosicao& p, const std::string& texto) {
    if (p.linha > 0) rd.Imp(p.linha, p.coluna, texto);
  };
  imp(t_.base, Valor(Numero("BASE_ICMS")));
  imp(t_.icms, Valor(Numero("IMPOSTO_ICMS")));
  imp(t_.produtos, Valor(Numero("TOTAL_PRODUTOS")));
  TQuery* parametros = form.Q_Parametros;
  const bool semFrete = parametros->Active() && !parametros->IsEmpty() &&
                        parametros->FieldByName("imprime_frete_nota")->AsFloat() == 0 &&
                        (frete->IsEmpty() || frete->FieldByName("tipo_frete")->AsString() != "1");
  imp(t_.frete, semFrete ? RetRec("0,00", 10) : Valor(Numero("FRETE")));
  imp(t_.despesas, Valor(Numero("DESPESAS_ACESSORIAS")));
  imp(t_.ipi, Valor(Numero("VALOR_TOTAL_IPI")));
  imp(t_.total, Valor(Numero("VALOR_TOTAL")));

  auto lugar = [](const TPosicao& p) { return LugarCampo{p.linha, p.coluna}; };
  const std::string inscricao = Texto("INSCRICAO_ESTADUAL_TRANSP");
  const bool comInscricao =
      !Nota().FieldByName("INSCRICAO_ESTADUAL_TRANSP")->IsNull() && inscricao != "0";
  // A carrier's name or address as long as the register keeps it ends a
  // blank before the next field of its line, the registration's box too
  // when it stays empty.
  ImpCamposLinha(rd,
                 {{lugar(t_.transportadora), Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                  {lugar(t_.tipoFrete), Texto("TIPO_FRETE")},
                  {lugar(t_.placa), Texto("PLACA_VEICULO"), t_.estiloPlaca},
                  {lugar(t_.documento), DocumentoTransportadora()},
                  {lugar(t_.endereco), Texto("ENDERECO_TRANSPORTADORA")},
                  {lugar(t_.cidade), Texto("CIDADE_TRANSPORTADORA")},
                  {lugar(t_.uf), Texto("UF_TRANSPORTADORA")},
                  {comInscricao ? lugar(t_.inscricao) : LugarCampo{}, inscricao}},
                 {lugar(t_.inscricao)});
  imp(t_.volumes, FormatFloat("0", Numero("QUANTIDADE_VOLUMES")));
  imp(t_.especie, Texto("ESPECIE_VOLUMES"));
  imp(t_.marca, Texto("MARCA"));
  if (Texto("TIPO_PESSOA") == "E")
    imp(t_.pesoBruto, RetRec(FormatFloat("###.00", Numero("PESO_BRUTO")), 10));
  imp(t_.pesoLiquido, RetRec(FormatFloat("###.00", Numero("PESO_LIQUIDO")), 10));
  ImprimeComplementoTransporte();
  if (paginas_ > 1)
    imp(t_.folha, std::string(t_.palavraFolha ? "Folha " : "") + FormatFloat("00", paginas_) +
                      " / " + FormatFloat("00", paginas_));
  ImprimeClassificacoes();
  ImprimeCanhoto();
}

void TImpressaoNotaSaidaTavessa::MarcaNotaTavessa() {
  // A note printed before keeps its marks; printing it again changes nothing.
  if (Texto("SITUACAO") == "I") return;
  const TSerieEmpresa empresa = SerieDaEmpresa("");
  MarcaImpressaComSerie("", empresa.controlaNumeracao ? empresa.serie : "1");
}

void TImpressaoNotaSaidaTavessa::ImprimeNota() {
  if (t_.portaPorFaturamento) DefinePortaImpressora("");
  Impressora().Abrir();
  // The clerk picks the printer, or cancels the print before the note is
  // marked; the note is still shown before it prints.
  if (!Impressora().Setup()) {
    Impressora().Descartar();
    Abort();
  }
  Impressora().OpcoesPreview.Preview = true;
  Form().numero_nota_inicial = Numero("NOTA_SAIDA");
  ImprimeCabecalho(true);
  VerificaSuframa();
  ImprimeFaturasTavessa();
  ImprimeItensTavessa();
  ImprimeObservacoesTavessa();
  ImprimeTotaisTransporte();
  MarcaNotaTavessa();
  FechaTrabalhoNota();
}

}  // namespace vorta
