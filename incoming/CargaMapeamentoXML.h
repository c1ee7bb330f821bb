#pragma once
// What the NF-e 3.10 / CT-e 2.00 and the NF-e 4.00 / CT-e 3.00 mapping forms
// load alike from a bound document: the binding itself (each generation
// accepts its own layout versions), the start of a load, the header's
// texts, the issuer and what the header shows of them. What each generation
// proposes as titles and relates as documents stays with its form.
#include <string>

namespace vorta {

struct TNFeXML;
struct TCTeXML;

// The header's texts of a bound document, as the document holds them: the
// key, dates, number, amounts, weights of the last volume and transport of
// an NF-e; the key, number, service value and towns of a CT-e (its other
// amounts and weights "0").
struct TCabecalhoDocumentoXML {
  std::string ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias,
      ValorTotal, Descontos, TotalProdutos, valorServico, ValorIPINota, ValorFrete,
      SubstituicaoICMS, cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim, PesoBruto, EspVol,
      PesoLiquido, PlacaTransporte, UFTransportadora;
};
TCabecalhoDocumentoXML CabecalhoDocumentoXML(const TNFeXML& Nota);
TCabecalhoDocumentoXML CabecalhoDocumentoXML(const TCTeXML& Conhecimento);

// Those texts into the form's fields of the same names.
template <class Form>
void PoeCabecalhoDocumentoXML(Form& f, const TCabecalhoDocumentoXML& h) {
  f.ChaveAcessoNFe = h.ChaveAcessoNFe;
  f.DataEmissao = h.DataEmissao;
  f.NumeroNota = h.NumeroNota;
  f.Serie = h.Serie;
  f.Especie = h.Especie;
  f.DespesasAcessorias = h.DespesasAcessorias;
  f.ValorTotal = h.ValorTotal;
  f.Descontos = h.Descontos;
  f.TotalProdutos = h.TotalProdutos;
  f.valorServico = h.valorServico;
  f.ValorIPINota = h.ValorIPINota;
  f.ValorFrete = h.ValorFrete;
  f.SubstituicaoICMS = h.SubstituicaoICMS;
  f.cMunicipioOrigem = h.cMunicipioOrigem;
  f.cMunicipioDestino = h.cMunicipioDestino;
  f.UFIni = h.UFIni;
  f.UFFim = h.UFFim;
  f.PesoBruto = h.PesoBruto;
  f.EspVol = h.EspVol;
  f.PesoLiquido = h.PesoLiquido;
  f.PlacaTransporte = h.PlacaTransporte;
  f.UFTransportadora = h.UFTransportadora;
}

template <class Form>
struct CargaMapeamentoXML {
  // Binds the document as the species says ("NFE" or other, a CT-e),
  // refusing any layout but VersaoNFe / VersaoCTe, and takes the issuer's
  // and recipient's CNPJ or CPF.
  static void ExecutaWS(Form& f, const std::string& Especie, const std::string& VersaoNFe,
                        const std::string& VersaoCTe);
  // Clears what an earlier load left and notes the document's kind in
  // TipoDocumento ("NFe" or "CTe"); the mapping grid is AlturaGradeCTe high
  // for a CT-e. True for a CT-e.
  static bool IniciaCarga(Form& f, std::string& TipoDocumento, int AlturaGradeCTe);
  // The header's texts as the document holds them.
  static void LeCabecalho(Form& f, bool NFe);
  // The issuer, by the supplier handed in or else by the document's CNPJ;
  // raises "Entidade não cadastrada" when there is none.
  static void LeEmitente(Form& f);
  // The emission date (typed when the document has none), the company's
  // state, the number and the total on the header.
  static void MostraCabecalho(Form& f);
  // The category typed in its edit, thousands dots dropped; 0 when none.
  static double CategoriaDigitada(const Form& f);
  // The description and the return flag of the category the category
  // query holds; "" and false while it holds none.
  static std::string DescricaoCategoria(const Form& f);
  static bool Devolucao(const Form& f);
  // The "fill in" notice shows while the date or the category is missing.
  static void AplicaRegraPreenchimento(Form& f);
};

}  // namespace vorta
